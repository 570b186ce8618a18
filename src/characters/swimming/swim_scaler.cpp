/*
 * Eases an object's uniform scale towards a goal of 0 or 1: the Smooth calls only set the goal,
 * and TryToScale has to run each frame to approach it.
 */
#include "characters/swimming/swim_scaler.h"

#include "foundation/sound/sound_controller.h"
#include "platform/core/time.h"

namespace overcoat {

void SwimScaler::SetDefaultScale() {
    _goal = 1.0F;
    SetScaleAmount(_goal);
}

void SwimScaler::TryToScale() {
    if (_scaleAmount != _goal) {
        // With a duration of 0.1, a frame of 0.02 seconds moves the scale by 0.2.
        SetScaleAmount(MoveTowards(_scaleAmount, _goal, Time::Delta() / _duration));
    }
}

void SwimScaler::SetScaleAmount(float amount) {
    _scaleAmount = amount;
    _scaled->SetUniformScale(amount);
}

void PlayerSwimScaler::ScaleToZero() {
    SoundController::Sounds()->PlayDiveSound();
    SmoothScaleToZero();
}

void PlayerSwimScaler::ScaleToOne() {
    SoundController::Sounds()->PlayEmergeSound();
    SmoothScaleToOne();
}

}  // namespace overcoat
