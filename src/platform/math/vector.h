/*
 * Plain value types of two, three and four floats, with the arithmetic that the rest of the maths
 * is built on. Operators work component by component, and the compound ones assign the result of
 * the plain ones. Equality is exact, which suits the check for a zero vector after `Normalized`,
 * because that returns exact zeros for input that is too short. Functions that need more than a
 * line or two are only declared here.
 */
#pragma once

#include "platform/math/scalar.h"

namespace overcoat {

/// Vectors shorter than this have no direction and normalise to zero.
inline constexpr float kMinVectorLength = 1e-5F;

struct Vec2 {
    float x = 0.0F;
    float y = 0.0F;

    static constexpr Vec2 One() { return {1, 1}; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    // The length test also rules out a division by zero, and a NaN length fails it too. (3, 4)
    // becomes (0.6, 0.8).
    Vec2 Normalized() const { return Length() > kMinVectorLength ? *this / Length() : Vec2{}; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Scales each axis by its own factor; `Dot` gives the scalar product.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// Left-handed: +X right, +Y up, +Z forward. The product of two vectors is per component.
struct Vec3 {
    // `Floats` passes these members to the navigation libraries as an array of three, so their
    // order matters and nothing may be added.
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    static constexpr Vec3 All(float value) { return {value, value, value}; }
    static constexpr Vec3 One() { return All(1); }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // Callers such as `Quat::LookRotation` compare the result with `Vec3{}` to detect a missing
    // direction, so short input has to give exact zeros.
    Vec3 Normalized() const { return Length() > kMinVectorLength ? *this / Length() : Vec3{}; }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
};

// As `Mat4` uses it, w is 1 for a point and 0 for a direction. `Mat4::Data` exposes four of these
// in a row as 16 floats, so the members must stay in order and unpadded.
struct Vec4 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    float w = 0.0F;

    // Drops w without dividing by it, so a point that went through a perspective matrix has to be
    // divided by its w first.
    constexpr Vec3 Xyz() const { return {x, y, z}; }

    constexpr Vec4 operator+(Vec4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vec4 operator-(Vec4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vec4&) const = default;
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Swapping the arguments flips the result: right by up is forward, up by right is backward.
// Parallel vectors give zero.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Picks each component by itself, so the result may equal neither input: (1, 5, 0) and (3, 2, 0)
// give (1, 2, 0).
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

/// For `Vec2` and `Vec3`.
template <class Vector>
Vector ClampLength(Vector v, float maxLength) {
    // (3, 4) limited to 2.5 becomes (1.5, 2). `maxLength` should not be negative, as that would
    // turn the vector round.
    return v.Length() > maxLength ? v.Normalized() * maxLength : v;
}

// Lands exactly on `to` once it is within `maxStep`, so repeated steps do not overshoot.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// `normal` has length 1.
Vec3 Reflect(Vec3 direction, Vec3 normal);
/// `normal` has length 1.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// Degrees in 0..180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// Degrees in -180..180, positive when the turn is clockwise as seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

}  // namespace overcoat
