#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class Character;

/// Pitches its object, which holds a gun, and has the owner's spine follow. Angles are degrees
/// above level.
class WeaponRotator : public Component {
public:
    void SetOwner(Character& owner);

    void SetAngle(float angle);
    /// One frame of easing.
    void LerpToRotation(float angle);
    void RotateToDefault() { LerpToRotation(0.0F); }
    /// The pitch now, in degrees above level.
    float Angle() const { return _currentAngle; }

    /// Notes the angle that a recoil starts from.
    void SetShootAngle() { _shootAngle = _currentAngle; }
    /// Kicks up by `offset` and back while `time` runs from 0 to 1.
    void AnimateShoot(float time, float offset);

private:
    Ref<Character> _owner;
    float _currentAngle = 0.0F;
    float _shootAngle = 0.0F;
};

}  // namespace overcoat
