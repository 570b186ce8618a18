/*
 * Flattens the transforms of scene objects into the plane and chains them up to the nearest
 * canvas, so that points can be taken to its coordinates and back.
 */
#include "platform/ui/affine.h"

#include "platform/ui/canvas.h"

namespace overcoat::ui {

Affine Affine::ToParent(const SceneObject& object) {
    const Vec3 scale = object.LocalScale();
    const Vec3 right = object.LocalRotation() * Vec3{scale.x, 0.0F, 0.0F};
    const Vec3 up = object.LocalRotation() * Vec3{0.0F, scale.y, 0.0F};
    const Vec3 position = object.LocalPosition();
    return {{right.x, right.y}, {up.x, up.y}, {position.x, position.y}};
}

Affine Affine::ToCanvas(const SceneObject& object) {
    // The canvas's own scale and position are left out, since its coordinates are the target.
    if (object.Parent() == nullptr || object.Find<Canvas>() != nullptr) {
        return {};
    }
    return ToCanvas(*object.Parent()) * ToParent(object);
}

std::optional<Vec2> Affine::InversePoint(Vec2 p) const {
    const float determinant = Determinant();
    if (determinant == 0.0F) {
        return std::nullopt;
    }
    const Vec2 v = p - origin;
    // Cramer's rule: with axes (2, 0) and (0, 4) and origin (1, 1), the point (5, 9) gives v = (4,
    // 8) and (16, 16) / 8 = (2, 2).
    return Vec2{v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y} / determinant;
}

}  // namespace overcoat::ui
