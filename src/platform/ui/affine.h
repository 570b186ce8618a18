#pragma once

#include <optional>

#include "platform/math/vector.h"

namespace overcoat {
class SceneObject;
}

namespace overcoat::ui {

/// A transform of the plane. A canvas is flat, so depth is dropped and a turn about X or Y shows as
/// a squeeze.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// From an object's coordinates to its parent's.
    static Affine ToParent(const SceneObject& object);
    /// From an object's coordinates to those of the canvas at or above it.
    static Affine ToCanvas(const SceneObject& object);

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// Negative when it mirrors, and 0 when it flattens everything.
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The point that `Point` takes to `p`; none when everything is flattened.
    std::optional<Vec2> InversePoint(Vec2 p) const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace overcoat::ui
