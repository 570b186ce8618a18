/*
 * Turns the gun's object and the owner's IK to one shared pitch. All changes go through
 * `SetAngle`, which needs the owner, so `SetOwner` comes first.
 */
#include "weapons/weapon_rotator.h"

#include "characters/look/character_ik.h"
#include "characters/model/character.h"
#include "foundation/math/tween.h"
#include "platform/core/time.h"

namespace overcoat {

namespace {

constexpr float kEaseSpeed = 20.0F;  ///< The share of the remaining turn made a second.

}  // namespace

void WeaponRotator::SetOwner(Character& owner) {
    _owner = owner;
}

void WeaponRotator::SetAngle(float angle) {
    _currentAngle = angle;
    // An upward pitch is a negative turn about X: 10 degrees up becomes -10.
    Object().SetLocalEulerAngles({-angle, 0.0F, 0.0F});
    _owner->GetIK().SetAngle(-angle);
}

void WeaponRotator::LerpToRotation(float angle) {
    SetAngle(Lerp(_currentAngle, angle, Time::Delta() * kEaseSpeed));
}

void WeaponRotator::AnimateShoot(float time, float offset) {
    // Measured from the noted angle, not the current one, so the kick does not build up from frame
    // to frame.
    SetAngle(Lerp(_shootAngle, _shootAngle + offset, FTween::JumpSine(time)));
}

}  // namespace overcoat
