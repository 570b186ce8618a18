#pragma once

#include <optional>

namespace overcoat {

/// Owner of the progress file "saving".
class SaveController {
public:
    /// The defaults are those of a first start.
    struct SaveStruct {
        int level = 1;       ///< The arena to play next. It is stored, but always loads as 1.
        int levelCount = 1;  ///< Matches started.
        int wins = 0;
        int levelLoop = 1;  ///< The pass through the arenas.
        bool isTutorialDone = false;
        int winRank = 1;
        bool hasWinLevels = false;
        bool hasRated = false;

        bool operator==(const SaveStruct&) const = default;
    };

    static void SaveToFile(const SaveStruct& progress);

    /// Reads the file into `SaveData`, and returns that. A damaged file is replaced by the default
    /// record with the tutorial done, so that it never leads to the other saves being cleared.
    static const SaveStruct& LoadSaveFile();
    /// Empty until `LoadSaveFile` has run.
    static const std::optional<SaveStruct>& SaveData();

    static bool IsSaveExist();
    /// Reads the tutorial flag and leaves `SaveData` alone.
    static bool CheckOnlyTutorialDone();

    /// Deletes the progress, shop and settings files.
    static void Clear();
};

}  // namespace overcoat
