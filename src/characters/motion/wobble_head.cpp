/*
 * Gathers sway from movement and tilt, lets it fade, and swings the object by it along a sine. The
 * angles set in a frame use the sway gathered before it, so a new kick shows from the next frame
 * on.
 */
#include "characters/motion/wobble_head.h"

#include "platform/core/time.h"

namespace overcoat {

namespace {

constexpr float kTiltWeight = 0.2F;

}  // namespace

void WobbleHead::OnFrame() {
    const float seconds = Time::Delta();
    // With no time passed, the division for the velocity below would be by zero.
    if (seconds == 0.0F) {
        return;
    }
    _time += seconds;
    const Vec3 angles = Object().EulerAngles();
    const Vec3 position = Object().Position();

    _swayX = Lerp(_swayX, 0.0F, seconds * _settings.recovery);
    _swayZ = Lerp(_swayZ, 0.0F, seconds * _settings.recovery);
    const float pulse = std::sin(_settings.wobbleSpeed * 2.0F * kPi * _time);
    Object().SetEulerAngles({-pulse * _swayZ, 0.0F, pulse * _swayX});

    const Vec3 velocity = (_lastPosition - position) / seconds;
    // Angles read back in 0..360, so a sway across 0 would otherwise count as nearly a whole turn.
    const Vec3 tilt{DeltaAngle(_lastAngles.x, angles.x), DeltaAngle(_lastAngles.y, angles.y),
                    DeltaAngle(_lastAngles.z, angles.z)};
    _swayX += Kick(tilt.z, velocity.x);
    _swayZ += Kick(tilt.x, velocity.z);
    _lastPosition = position;
    _lastAngles = angles;
}

// A tilt of 2 degrees at speed 0.1 gives 0.5, which adds 0.015 degrees at a `maxWobble` of 0.03.
// The clamp keeps even a sudden jump to another place within 0.03.
float WobbleHead::Kick(float tilt, float speed) const {
    return Clamp(tilt * kTiltWeight + speed, -1.0F, 1.0F) * _settings.maxWobble;
}

}  // namespace overcoat
