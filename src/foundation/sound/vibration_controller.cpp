/*
 * Starts the haptics with the controller, takes their focus away while the app is paused, and
 * plays a preset only if the game settings allow vibration.
 */
#include "foundation/sound/vibration_controller.h"

#include "match/settings/game_settings.h"

namespace overcoat {

void VibrationController::OnCreate() {
    MonoSingleton::OnCreate();
    Haptics::Initialize();
}

void VibrationController::OnAppPause(bool paused) {
    Haptics::SetFocused(!paused);
}

void VibrationController::Vibrate(HapticPreset preset) {
    if (GameSettings::IsVibrationEnable()) {
        Haptics::Play(preset);
    }
}

}  // namespace overcoat
