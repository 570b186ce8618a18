#include "characters/look/character_ik.h"

#include "characters/motion/animation_helpers.h"

namespace overcoat {

namespace {

/// The chest is turned towards the gun, so leaning along the aim takes some roll as well.
constexpr float kZRotationFactor = 0.675F;

}  // namespace

void CharacterIK::SetHandsIK(Ref<SceneObject> leftHand, Ref<SceneObject> rightHand) {
    _leftHandIK = leftHand;
    _rightHandIK = rightHand;
}

void CharacterIK::OnInverseKinematics(Animator& animator) {
    if (!_isIKEnable) {
        return;
    }
    if (_currentAngle != 0.0F) {
        const Vec3 lean{_currentAngle, 0.0F, _currentAngle * kZRotationFactor};
        animator.SetBoneLocalRotation(*_spine, Quat::Euler(_spine->LocalEulerAngles() + lean));
    }
    PinHands(animator, _leftHandIK, _rightHandIK);
}

}  // namespace overcoat
