#pragma once

#include "platform/math/vector.h"

namespace overcoat {

/// A rotation; the default is the identity. Angles are degrees, and `a * b` applies `b` first.
struct Quat {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    float w = 1.0F;

    /// Turns about Z, then X, then Y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Points +Z along `forward`. Looking along zero gives the identity.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    /// The shortest turn from one direction to another.
    static Quat FromTo(Vec3 from, Vec3 to);

    /// The angles that `Euler` takes, each in 0..360.
    Vec3 EulerAngles() const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2.0F;
        return v + twice * w + Cross(axis, twice);
    }

    bool operator==(const Quat&) const = default;
};

/// The angle between two rotations, in 0..180.
float Angle(Quat a, Quat b);
/// Interpolates along the shorter arc with `t` clamped to 0..1; cheaper but less even than `Slerp`.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace overcoat
