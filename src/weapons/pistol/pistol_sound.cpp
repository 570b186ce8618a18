/*
 * Fades the player's pour by how long ago a drop landed, and pitches it by how far the gun turned
 * since the last frame. OnStartShoot must come first, because OnShoot scales the volume it stores.
 */
#include "weapons/pistol/pistol_sound.h"

#include "foundation/sound/sound_controller.h"
#include "weapons/timing.h"

namespace overcoat {

namespace {

constexpr float kTurnForFullPitch = 10.0F;  ///< Degrees in one frame.
constexpr float kHitWindow = 0.15F;         ///< Seconds that a hit keeps the pour audible.
constexpr float kFadeSpeed = 7.0F;          ///< Full volumes a second.

}  // namespace

void PistolSound::OnStartShoot() {
    _lastHitTime = 0.0F;
    _defaultVolume = SoundController::Sounds()->PlayPlayerPistolSound();
    _currentVolume = 1.0F;
    _lastRotation = {};
}

void PistolSound::OnShoot(Quat rotation) {
    SoundController& sounds = *SoundController::Sounds();
    sounds.SetPlayerShootPitch(Clamp01(Angle(_lastRotation, rotation) / kTurnForFullPitch));
    _lastRotation = rotation;

    // After 0.15 s without a hit the goal is silence, reached from full volume in 1/7 s, about
    // 0.14 s.
    const float goal = CountUpTo(_lastHitTime, kHitWindow) ? 0.0F : 1.0F;
    if (_currentVolume != goal) {
        _currentVolume = MoveTowards(_currentVolume, goal, Time::Delta() * kFadeSpeed);
        sounds.SetPlayerShootVolume(_currentVolume * _defaultVolume);
    }
}

}  // namespace overcoat
