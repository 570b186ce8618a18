/*
 * Plays a short squash with a white phase when a character is hit. Flash only starts it; OnFrame
 * advances the progress and ends in DisableFlash, which restores both scale and colour.
 */
#include "characters/look/character_flasher.h"

#include "characters/look/character_renderer.h"
#include "foundation/math/tween.h"
#include "foundation/sound/vibration_controller.h"
#include "platform/core/time.h"

namespace overcoat {

void CharacterFlasher::Flash(bool withVibration) {
    // A hit during a flash, or too soon after the last one started, is dropped whole, vibration
    // included.
    if (_isFlashing || Time::Now() - _lastFlashTime < _settings.maxFrequency) {
        return;
    }
    _lastFlashTime = Time::Now();
    _flashAmount = 0.0F;
    _isFlashing = true;
    if (withVibration) {
        VibrationController::Instance()->VibrateHitEnemy();
    }
}

void CharacterFlasher::DisableFlash() {
    _isFlashing = false;
    _links.renderer->SetFlashAmount(0.0F);
    _links.squashed->SetLocalScale(Vec3::One());
}

void CharacterFlasher::OnCreate() {
    // Creation counts as a flash, so hits within the first `maxFrequency` seconds show none.
    _lastFlashTime = Time::Now();
}

void CharacterFlasher::OnFrame() {
    if (!_isFlashing) {
        return;
    }
    _flashAmount = std::min(_flashAmount + Time::Delta() / _settings.flashDuration, 1.0F);
    _links.squashed->SetLocalScale(
        Lerp(Vec3::One(), _settings.flashScale, FTween::JumpSine(_flashAmount)));
    // With a duration of 0.25 and a phase of 0.5, the white lasts for about the first 0.125
    // seconds.
    _links.renderer->SetFlashAmount(_flashAmount <= _settings.flashPhase ? 1.0F : 0.0F);
    // The clamp to 1 above is what makes this exact comparison hold.
    if (_flashAmount == 1.0F) {
        DisableFlash();
    }
}

}  // namespace overcoat
