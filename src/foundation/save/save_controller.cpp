/*
 * Stores the progress record as a binary file that starts with a version byte, and reads versions
 * 1 to 5. Values are told apart only by their order, so `Parse` and `SaveToFile` have to change
 * together, with a new version number for a new layout. `LoadSaveFile` keeps the record it read in
 * a service of the runtime; `SaveToFile` writes the file and leaves that record alone.
 */
#include "foundation/save/save_controller.h"

#include "foundation/save/save_file.h"
#include "match/settings/settings_save.h"
#include "platform/core/runtime.h"
#include "progression/saves/shop_save.h"

namespace overcoat {
namespace {

using SaveStruct = SaveController::SaveStruct;

constexpr SaveFile kFile("saving");
constexpr std::uint8_t kVersion = 5;
/// Files before version 4 do not say whether a match was won; after this many, one surely was.
constexpr int kMatchesWithoutAWin = 5;

struct LoadedProgress {
    std::optional<SaveStruct> saveData;
};

SaveStruct Parse(BinaryReader& reader) {
    const std::uint8_t version = reader.ReadByte();
    // The throw makes `kFile.Read` return nothing, so a file of a higher version is handled as a
    // damaged one.
    if (version < 1 || version > kVersion) {
        throw DamagedData("unknown version");
    }
    SaveStruct progress;
    reader.ReadInt32();  // Every run starts at the first arena.
    progress.levelCount = reader.ReadTally();
    progress.wins = reader.ReadTally();
    if (version >= 2) {
        progress.levelLoop = reader.ReadTally();
    } else {
        // Version 1 has two strings here; they are read and dropped to bring the reader to the
        // tutorial flag.
        reader.ReadString();
        reader.ReadString();
    }
    progress.isTutorialDone = reader.ReadBool();
    if (version >= 3) {
        progress.winRank = reader.ReadInt32();
    }
    // For a version 3 file, 6 matches started give true and 5 give false.
    progress.hasWinLevels =
        version >= 4 ? reader.ReadBool() : progress.levelCount > kMatchesWithoutAWin;
    // The version test comes first, so that no byte is read that an older file lacks.
    progress.hasRated = version >= 5 && reader.ReadBool();
    return progress;
}

SaveStruct Load() {
    if (!kFile.Exists()) {
        return {};
    }
    if (const auto progress = kFile.Read(Parse, WhenDamaged::Copy)) {
        return *progress;
    }
    const SaveStruct replacement{.isTutorialDone = true};
    // With the replacement stored, the next load does not meet the damaged file again.
    SaveController::SaveToFile(replacement);
    return replacement;
}

}  // namespace

void SaveController::SaveToFile(const SaveStruct& progress) {
    kFile.Write([&progress](BinaryWriter& writer) {
        writer.WriteByte(kVersion);
        writer.WriteInt32(progress.level);
        writer.WriteInt32(progress.levelCount);
        writer.WriteInt32(progress.wins);
        writer.WriteInt32(progress.levelLoop);
        writer.WriteBool(progress.isTutorialDone);
        writer.WriteInt32(progress.winRank);
        writer.WriteBool(progress.hasWinLevels);
        writer.WriteBool(progress.hasRated);
    });
}

const SaveStruct& SaveController::LoadSaveFile() {
    return Runtime::Service<LoadedProgress>().saveData.emplace(Load());
}

const std::optional<SaveStruct>& SaveController::SaveData() {
    return Runtime::Service<LoadedProgress>().saveData;
}

bool SaveController::IsSaveExist() {
    return kFile.Exists();
}

// Goes through `Load`, so a damaged file is replaced here too; a missing file gives false.
bool SaveController::CheckOnlyTutorialDone() {
    return Load().isTutorialDone;
}

void SaveController::Clear() {
    kFile.Delete();
    ShopSave::Clear();
    SettingsSave::Clear();
}

}  // namespace overcoat
