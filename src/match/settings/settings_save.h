#pragma once

#include <optional>
#include <string>

namespace overcoat {

/// Owner of the file "SettingsSave".
class SettingsSave {
public:
    /// The defaults are those of a first start.
    struct SettingsData {
        std::string countryCode = "default";
        std::string playerName = "玩家";
        float volume = 1.0F;  ///< 0..1.
        bool enableVibration = true;
    };

    static void Save(const SettingsData& data);
    /// Nothing when the file is missing or damaged.
    static std::optional<SettingsData> Load();
    static bool IsSaveExist();
    static void Clear();
};

}  // namespace overcoat
