#pragma once

#include "platform/content/content_fields.h"
#include "platform/math/curve.h"

namespace overcoat {

enum class ParticleFacing {
    Camera,
    Velocity,  ///< Faces the camera, drawn out along its flight.
    Up,        ///< Lies level.
};

void ReadContent(const ContentNode& node, ParticleFacing& facing);

/// One emitter of an effect. Every `Vec2` is a range from which each particle draws its value;
/// sizes, speeds and gravity grow with the emitter's scale.
struct ParticleSettings {
    bool playOnEnable = false;
    bool loop = false;
    float delay = 0.0F;  ///< Seconds before it emits.
    float duration =
        0.0F;       ///< Seconds of emitting at `rate`, and from one burst to the next in a loop.
    int burst = 0;  ///< Particles at once, at the start.
    float rate = 0.0F;   ///< Particles a second.
    bool local = false;  ///< Particles move with the emitter.

    Vec3 offset;  ///< The middle of where they start, in the emitter's space.
    Vec3 radius;  ///< Of the ellipsoid in which they start.
    Vec3 direction = Vec3::Up();
    Vec2 spread{0.0F, 30.0F};  ///< Degrees away from `direction`: 90 is a disc, 0 to 180 a ball.
    Vec2 speed;                ///< Units a second.
    float gravity = 0.0F;      ///< Units a second squared, downwards.
    float drag = 0.0F;         ///< Share of the speed lost in a second, at first.

    Vec2 lifetime{1.0F, 1.0F};  ///< Seconds.
    Vec2 size{1.0F, 1.0F};      ///< Diameter.
    Vec2 angle;                 ///< Degrees.
    Vec2 spin;                  ///< Degrees a second.
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch =
        0.03F;  ///< With `ParticleFacing::Velocity`: seconds of flight added to its length.

    std::vector<Color> colors{Color::White()};  ///< Each particle takes one.
    bool tinted = true;                         ///< Whether `ParticleSystem::SetStartColor` counts.
    Curve sizeOverLife{{{0.0F, 1.0F}}};
    Gradient colorOverLife{{{0.0F, Color::White()}}};

    OPTIONAL_CONTENT_FIELDS(playOnEnable, loop, delay, duration, burst, rate, local, offset, radius,
                            direction, spread, speed, gravity, drag, lifetime, size, angle, spin,
                            facing, stretch, colors, tinted, sizeOverLife, colorOverLife)
    void Check(const ContentNode& node) const;
};

}  // namespace overcoat
