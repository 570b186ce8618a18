#pragma once

#include <array>

#include "platform/math/quat.h"

namespace overcoat {

/// A column-major matrix, laid out as OpenGL takes it; the default is the identity.
struct Mat4 {
    std::array<Vec4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    /// Scales, then turns, then moves.
    static Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::One());
    /// Looks along +Z and maps depth to -1..1.
    static Mat4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(Vec2 min, Vec2 max, float nearPlane, float farPlane);

    /// The identity when the matrix has no inverse.
    Mat4 Inverse() const;

    Vec3 TransformPoint(Vec3 p) const { return (*this * Vec4{p.x, p.y, p.z, 1.0F}).Xyz(); }
    Vec3 TransformVector(Vec3 v) const { return (*this * Vec4{v.x, v.y, v.z, 0.0F}).Xyz(); }
    const float* Data() const { return &columns[0].x; }

    Vec4 operator*(Vec4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }

    Mat4 operator*(const Mat4& m) const {
        const Mat4& self = *this;
        return {
            {self * m.columns[0], self * m.columns[1], self * m.columns[2], self * m.columns[3]}};
    }

    bool operator==(const Mat4&) const = default;
};

}  // namespace overcoat
