/*
 * Turns a world-space velocity into the two inputs of a walk blend, eased from frame to frame.
 */
#include "characters/look/walk_animator.h"

#include "foundation/math/custom_extentions.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/physics/character_controller.h"

namespace overcoat {

namespace {

constexpr float kBlendSpeed = 10.0F;  ///< The share of the remaining change, per second.

}  // namespace

void WalkAnimator::Animate(Vec3 velocity) {
    const Vec3 local = IgnoreY(Object().InverseTransformDirection(velocity));
    // A frame of 0.02 seconds covers a fifth of the remaining change, so the walk turns gradually.
    _currentVelocity = Lerp(_currentVelocity, local.Normalized(), Time::Delta() * kBlendSpeed);
    _animator->SetFloat("X", _currentVelocity.x);
    // Forward is z in the model's space but "Y" in the animator.
    _animator->SetFloat("Y", _currentVelocity.z);
}

void PlayerMoveAnimator::OnAfterFrame() {
    Animate(_characterController->Velocity());
}

}  // namespace overcoat
