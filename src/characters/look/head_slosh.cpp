#include "characters/look/head_slosh.h"

#include "platform/core/time.h"

namespace overcoat {

namespace {

// The surface is a damped spring that changes of speed kick.
constexpr float kStiffness = 90.0F;
constexpr float kDamping = 4.0F;
constexpr float kKick = 0.4F;
constexpr float kMaxSlope = 0.55F;
constexpr float kMaxSpeed = 25.0F;     ///< Anything faster was a jump to another place.
constexpr float kLongestStep = 0.05F;  ///< Seconds; longer ones would upset the spring.

}  // namespace

void HeadSlosh::OnEnable() {
    _lastPosition = Object().Position();
}

void HeadSlosh::OnAfterFrame() {
    if (Time::Delta() > 0.0F) {
        const Vec3 position = Object().Position();
        const Vec3 velocity = ClampLength((position - _lastPosition) / Time::Delta(), kMaxSpeed);
        const float step = std::min(Time::Delta(), kLongestStep);
        _slopeSpeed += (velocity - _lastVelocity) * kKick;
        _slopeSpeed -= (_slope * kStiffness + _slopeSpeed * kDamping) * step;
        _slope += _slopeSpeed * step;
        _lastPosition = position;
        _lastVelocity = velocity;
    }
    _wobbleAmountX = Clamp(_slope.x, -kMaxSlope, kMaxSlope);
    _wobbleAmountZ = Clamp(_slope.z, -kMaxSlope, kMaxSlope);
    UpdateProps();
}

}  // namespace overcoat
