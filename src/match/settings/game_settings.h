#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/ui/sprite.h"

namespace overcoat {

/// The player's own settings. A setter's `save` flag says whether the file is written at once.
class GameSettings {
public:
    /// Loads the settings file; on a first start, takes the defaults and looks the country up.
    /// Either way the file is written. `clearSave` deletes it beforehand.
    static void Initialize(bool clearSave);

    /// In lower case; "default" for none.
    static const std::string& CountryCode();
    static ui::SpriteRef FlagSprite();
    static const std::string& Name();
    static bool IsVibrationEnable();
    /// The master volume, 0..1.
    static float Volume();

    static void SetName(const std::string& name, bool save);
    static void SetCountryCode(const std::string& countryCode, bool save);
    static void EnableVibration(bool enable, bool save);
    static void SetVolume(float volume, bool save);
    static void SaveAll();
    /// The answer of the country lookup of a first start.
    static void OnRegionDetected(const std::string& countryCode);

    static Event<>& OnNameChanged();
    static Event<>& OnflagChanged();
};

}  // namespace overcoat
