/*
 * Builds rotations from angles, axes and directions, reads angles back out of them, and blends
 * between them. A quaternion and its negation are the same rotation, so `Angle` and the blends
 * drop or flip a sign to go the shorter way. `Mix` does not need weights that add up to 1, because
 * it normalises the sum.
 */
#include "platform/math/quat.h"

#include <glm/gtc/quaternion.hpp>

namespace overcoat {
namespace {

/// Beyond this cosine two directions count as parallel.
constexpr float kParallel = 0.999999F;

float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quat Mix(Quat a, float weightA, Quat b, float weightB) {
    const Quat sum{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                   a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB};
    return sum.Normalized();
}

float ToPositiveDegrees(float radians) {
    // A zero that rounding made slightly negative stays 0 instead of jumping to about 360. A real
    // -90 becomes 270.
    constexpr float kRoundingNoise = 1e-4F;
    const float degrees = radians * kRadToDeg;
    return degrees < -kRoundingNoise ? degrees + kFullTurn : std::max(degrees, 0.0F);
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Vec3::Up()) * AngleAxis(degrees.x, Vec3::Right()) *
           AngleAxis(degrees.z, Vec3::Forward());
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = axis.Normalized();
    if (unit == Vec3{}) {
        return {};
    }
    // A unit quaternion holds the half angle: 90 degrees about Y gives y and w of about 0.707.
    const float half = degrees * kDegToRad / 2.0F;
    const Vec3 v = unit * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    const Vec3 r = Cross(up.Normalized(), f).Normalized();
    // There is no right-hand side when `forward` runs along `up` or either is zero. The shortest
    // turn from +Z then decides, which for a zero `forward` is the identity.
    if (r == Vec3{}) {
        return FromTo(Vec3::Forward(), f);
    }
    const Vec3 u = Cross(f, r);
    const glm::quat q = glm::quat_cast(glm::mat3(r.x, r.y, r.z, u.x, u.y, u.z, f.x, f.y, f.z));
    return {q.x, q.y, q.z, q.w};
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    const float cosine = overcoat::Dot(a, b);
    // For opposite directions the cross product and 1 + cosine both vanish, so the sum below would
    // have no usable length. A half turn about any perpendicular axis does it; the axis starts
    // from whichever of up and right is not close to `a`.
    if (cosine < -kParallel) {
        const Vec3 side = std::abs(a.y) < 0.9F ? Vec3::Up() : Vec3::Right();
        return AngleAxis(kFullTurn / 2, ProjectOnPlane(side, a));
    }
    const Vec3 axis = Cross(a, b);
    // The axis has length sin and w is 1 + cos, which is the wanted quaternion times a common
    // factor that normalising removes. At 90 degrees both are 1 and become 0.707.
    return Quat{axis.x, axis.y, axis.z, 1.0F + cosine}.Normalized();
}

Vec3 Quat::EulerAngles() const {
    const Vec3 right = *this * Vec3::Right();
    const Vec3 up = *this * Vec3::Up();
    const Vec3 forward = *this * Vec3::Forward();
    // `hypot` is never negative, so pitch stays within -90..90 before wrapping. `Euler(100, 0, 0)`
    // therefore comes back as (80, 180, 180), the same rotation in other angles.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    if (std::abs(forward.y) > kParallel) {
        // Looking straight up or down, yaw and roll are one turn: call it all yaw.
        return {ToPositiveDegrees(pitch), ToPositiveDegrees(std::atan2(-right.z, right.x)), 0.0F};
    }
    return {ToPositiveDegrees(pitch), ToPositiveDegrees(std::atan2(forward.x, forward.z)),
            ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < kMinVectorLength) {
        return {};
    }
    return {x / length, y / length, z / length, w / length};
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    // The vector part measures the sine of the half angle and w its cosine. Dropping the sign of w
    // keeps the result at 180 or below.
    return 2.0F * std::atan2(Vec3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return Mix(from, 1.0F - t, to, t * Sign(Dot(from, to)));
}

Quat Slerp(Quat from, Quat to, float t) {
    const float cosine = Dot(from, to);
    // At an arc of 0 both sine weights would be 0 and the mix would collapse to the identity, so
    // nearly equal rotations are blended linearly.
    if (std::abs(cosine) > kParallel) {
        return Lerp(from, to, t);
    }
    t = Clamp01(t);
    const float arc = std::acos(std::abs(cosine));
    // The usual division by the sine of the arc is left out, since `Mix` normalises anyway.
    return Mix(from, std::sin((1.0F - t) * arc), to, std::sin(t * arc) * Sign(cosine));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, `t` is 1/3. Equal rotations return `to` before the
    // division by zero.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace overcoat
