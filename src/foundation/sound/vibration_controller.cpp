#include "foundation/sound/vibration_controller.h"

namespace overcoat {

void VibrationController::OnCreate() {
    MonoSingleton::OnCreate();
    Haptics::Initialize();
}

void VibrationController::OnAppPause(bool paused) {
    Haptics::SetFocused(!paused);
}

void VibrationController::Vibrate(HapticPreset preset) {
    Haptics::Play(preset);
}

}  // namespace overcoat
