/*
 * Measures movement over the ground by comparing each frame's place, without its height, with that
 * of the frame before.
 */
#include "characters/model/character_transform.h"

#include "foundation/math/custom_extentions.h"

namespace overcoat {

namespace {

constexpr float kVelocityScale = 10.0F;

}  // namespace

void CharacterTransform::OnCreate() {
    // Without this, the first frame would count the way from the origin as movement.
    _previousPosition = IgnoreY(Position());
}

void CharacterTransform::OnFrame() {
    const Vec3 position = IgnoreY(Position());
    _velocity = (position - _previousPosition) * kVelocityScale;
    _previousPosition = position;
}

}  // namespace overcoat
