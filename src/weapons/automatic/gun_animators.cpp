/*
 * Keeps a gun's slide and shake and a rotor's spin as values moved on by frame time, then writes
 * them to local transforms. Update is needed after firing stops as well, since it eases both back.
 */
#include "weapons/automatic/gun_animators.h"

namespace overcoat {
namespace {

// Shares of the full speed, each second.
constexpr float kSpinUpRate = 2.0F;
constexpr float kSpinDownRate = 1.0F;

constexpr float kRotorYaw = 90.0F;

}  // namespace

void FiringPose::Update(bool isFiring) {
    const float step = Time::Delta() / _settings.positionChangeDuration;
    _amount = MoveTowards(_amount, isFiring ? 1.0F : 0.0F, step);
    Vec3 position = _settings.shootPosition * _amount;
    // The exact comparison relies on MoveTowards landing on 1 and not just short of it.
    if (isFiring && (_settings.shakesOnTheWay || _amount == 1.0F)) {
        position += _kick * (_shake.Kick(_shakeSpeed) * _settings.shakeAmplitude);
    } else {
        _shake.Restart();
    }
    _gun->SetLocalPosition(position);
}

// A turn holds two kicks.
void FiringPose::SetShootFrequency(float frequency) {
    // Shots 0.1 seconds apart give about 31.4 radians a second, half a turn for each shot.
    _shakeSpeed = kPi / frequency;
}

void FiringPose::ToDefault() {
    _amount = 0.0F;
    _shake.Restart();
    _gun->SetLocalPosition({});
}

void Rotor::Update(bool isFiring) {
    _speedFactor =
        Clamp01(_speedFactor + Time::Delta() * (isFiring ? kSpinUpRate : -kSpinDownRate));
    _angle = Repeat(_angle + Time::Delta() * _speed * _speedFactor, kFullTurn);
    Show();
}

void Rotor::ToDefault() {
    _speedFactor = 0.0F;
    _angle = 0.0F;
    Show();
}

void Rotor::Show() const {
    _rotor->SetLocalEulerAngles({0.0F, kRotorYaw, _angle});
}

}  // namespace overcoat
