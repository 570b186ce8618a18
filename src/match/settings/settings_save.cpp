/*
 * Stores the settings as a plain sequence of values behind a version byte. No field names are
 * written, so Load has to read in exactly the order in which Save writes.
 */
#include "match/settings/settings_save.h"

#include "foundation/save/save_file.h"

namespace overcoat {
namespace {

constexpr SaveFile kFile("SettingsSave");
constexpr std::uint8_t kVersion = 1;

}  // namespace

void SettingsSave::Save(const SettingsData& data) {
    kFile.Write([&](BinaryWriter& writer) {
        writer.WriteByte(kVersion);
        writer.WriteString(data.countryCode);
        writer.WriteString(data.playerName);
        writer.WriteFloat(data.volume);
        writer.WriteBool(data.enableVibration);
    });
}

std::optional<SettingsSave::SettingsData> SettingsSave::Load() {
    return kFile.Read([](BinaryReader& reader) {
        reader.ReadByte();  // There has been one version only.
        // Braces guarantee evaluation from left to right, which the order of the reads depends on;
        // parentheses would not.
        SettingsData data{reader.ReadString(), reader.ReadString(), reader.ReadFloat(),
                          reader.ReadBool()};
        // Negated so that NaN, which fails every comparison, is rejected too.
        if (!(data.volume >= 0.0F && data.volume <= 1.0F)) {
            throw DamagedData("the volume is out of range");
        }
        return data;
    });
}

bool SettingsSave::IsSaveExist() {
    return kFile.Exists();
}

void SettingsSave::Clear() {
    kFile.Delete();
}

}  // namespace overcoat
