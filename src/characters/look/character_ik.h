#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Bends the spine to the aim and pins both hands to the weapon. It shares the animator's object.
class CharacterIK : public Component, public InverseKinematicsListener {
public:
    explicit CharacterIK(SceneObject& spine) : _spine(spine) {}

    /// A hand without a goal keeps to its clip.
    void SetHandsIK(Ref<SceneObject> leftHand, Ref<SceneObject> rightHand);
    void EnableIK() { _isIKEnable = true; }
    void DisableIK() { _isIKEnable = false; }
    /// Degrees; a negative angle leans back to aim up.
    void SetAngle(float angle) { _currentAngle = angle; }
    float GetAngle() const { return _currentAngle; }

private:
    void OnInverseKinematics(Animator& animator) override;

    Ref<SceneObject> _spine;
    Ref<SceneObject> _leftHandIK;
    Ref<SceneObject> _rightHandIK;
    float _currentAngle = 0.0F;
    bool _isIKEnable = false;
};

}  // namespace overcoat
