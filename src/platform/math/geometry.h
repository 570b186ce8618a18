/*
 * Rectangles and boxes are kept as two opposite corners, and size, centre and containment are
 * worked out from them on demand. Nothing here orders the corners, so whoever fills them keeps
 * `min` at or below `max` on each axis.
 */
#pragma once

#include <algorithm>

#include "platform/math/mat4.h"

namespace overcoat {

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2.0F; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// The part that two rectangles share; without one, a rectangle of no or negative size.
constexpr Rect Overlap(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static constexpr Bounds Around(Vec3 center, Vec3 size) {
        return {center - size / 2.0F, center + size / 2.0F};
    }

    constexpr Vec3 Size() const { return max - min; }
    constexpr Vec3 Center() const { return (min + max) / 2.0F; }
    constexpr Vec3 Extents() const { return Size() / 2.0F; }
    constexpr Vec3 ClosestPoint(Vec3 p) const { return Min(Max(p, min), max); }
    // Clamping leaves a point inside untouched, so the exact comparison holds, and the faces count
    // as inside.
    constexpr bool Contains(Vec3 p) const { return ClosestPoint(p) == p; }

    // A default box is the point at the origin and would keep that point inside, so start from a
    // box around the first point.
    constexpr void Encapsulate(Vec3 p) {
        min = Min(min, p);
        max = Max(max, p);
    }

    /// The smallest axis-aligned box that holds this one after the transform.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 extents = Extents();
        const auto reach = [](Vec4 axis, float extent) {
            return Max(axis.Xyz(), -axis.Xyz()) * extent;
        };
        // Each column is the image of one axis. Its absolute parts times the half size, summed
        // over the axes, give the furthest reach: extents (2, 1, 1) turned 90 degrees about Y
        // become (1, 1, 2).
        const Vec3 half = reach(matrix.columns[0], extents.x) +
                          reach(matrix.columns[1], extents.y) + reach(matrix.columns[2], extents.z);
        return Around(matrix.TransformPoint(Center()), half * 2.0F);
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    constexpr Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace overcoat
