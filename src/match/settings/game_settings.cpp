/*
 * Keeps the player's settings in one in-memory state held by the runtime, which the static methods
 * share. Initialize fills it from the file, applies the volume and raises both change events. A
 * setter changes the memory first, then notifies or applies, and writes only on request. As a
 * write covers the whole record, a change made without saving reaches the file with the next save
 * of any setting.
 */
#include "match/settings/game_settings.h"

#include <algorithm>
#include <cctype>

#include "match/settings/settings_save.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/runtime.h"
#include "progression/settings/flag_manager.h"
#include "services/profile/morvik_region.h"

namespace overcoat {
namespace {

struct SettingsState {
    SettingsSave::SettingsData data;
    Event<> onNameChanged;
    Event<> onFlagChanged;
};

SettingsSave::SettingsData& Data() {
    return Runtime::Service<SettingsState>().data;
}

void SaveIf(bool save) {
    if (save) {
        GameSettings::SaveAll();
    }
}

}  // namespace

void GameSettings::Initialize(bool clearSave) {
    if (clearSave) {
        SettingsSave::Clear();
    }
    const auto stored = SettingsSave::Load();
    Data() = stored.value_or(SettingsSave::SettingsData{});
    AudioListener::SetVolume(Volume());
    OnNameChanged()();
    OnflagChanged()();
    // A damaged file counts as a first start too, because Load returns nothing for it. The lookup
    // begins after the defaults are in place, so they cannot overwrite its answer.
    if (!stored) {
        MorvikRegion::TryDetectRegion(&OnRegionDetected);
    }
    SaveAll();
}

const std::string& GameSettings::CountryCode() {
    return Data().countryCode;
}

ui::SpriteRef GameSettings::FlagSprite() {
    return FlagManager::GetFlagSprite(CountryCode());
}

const std::string& GameSettings::Name() {
    return Data().playerName;
}

bool GameSettings::IsVibrationEnable() {
    return Data().enableVibration;
}

float GameSettings::Volume() {
    return Data().volume;
}

void GameSettings::SetName(const std::string& name, bool save) {
    Data().playerName = name;
    OnNameChanged()();
    SaveIf(save);
}

void GameSettings::SetCountryCode(const std::string& countryCode, bool save) {
    // An unchanged code ends here, with neither an event nor a write, even if `save` is set.
    if (countryCode == CountryCode()) {
        return;
    }
    // Lowered in place, "DE" to "de", before the event, so that listeners read the final code. The
    // letter is taken as unsigned because std::tolower is undefined for negative values other than
    // EOF.
    std::string& code = Data().countryCode = countryCode;
    std::ranges::transform(code, code.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    OnflagChanged()();
    SaveIf(save);
}

void GameSettings::EnableVibration(bool enable, bool save) {
    Data().enableVibration = enable;
    SaveIf(save);
}

void GameSettings::SetVolume(float volume, bool save) {
    Data().volume = volume;
    AudioListener::SetVolume(volume);
    SaveIf(save);
}

void GameSettings::OnRegionDetected(const std::string& countryCode) {
    SetCountryCode(countryCode, true);
}

void GameSettings::SaveAll() {
    SettingsSave::Save(Data());
}

Event<>& GameSettings::OnNameChanged() {
    return Runtime::Service<SettingsState>().onNameChanged;
}

Event<>& GameSettings::OnflagChanged() {
    return Runtime::Service<SettingsState>().onFlagChanged;
}

}  // namespace overcoat
