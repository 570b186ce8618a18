#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

namespace overcoat::kit {

/// Points of a rectangle, as anchors and pivots.
inline constexpr Vec2 kTopLeft{0.0F, 1.0F};
inline constexpr Vec2 kTop{0.5F, 1.0F};
inline constexpr Vec2 kTopRight{1.0F, 1.0F};
inline constexpr Vec2 kLeft{0.0F, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1.0F, 0.5F};
inline constexpr Vec2 kBottomLeft{0.0F, 0.0F};
inline constexpr Vec2 kBottom{0.5F, 0.0F};
inline constexpr Vec2 kBottomRight{1.0F, 0.0F};

/// A rectangle whose middle is `offset` (Y up) from a point of its parent.
constexpr ui::Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, kCenter, offset, size};
}

/// `At` the parent's middle.
constexpr ui::Placement At(Vec2 offset, Vec2 size) {
    return At(kCenter, offset, size);
}

/// In the parent's middle, or wherever a layout puts it.
constexpr ui::Placement Sized(Vec2 size) {
    return At({}, size);
}

/// A rectangle whose own `anchor` point is `offset` (Y up) from the same point of its parent:
/// `Dock(kTopRight, {-16, -16}, size)` sits in that corner with a margin of 16.
constexpr ui::Placement Dock(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}

/// The parent's whole rectangle, less the insets (left, top, right, bottom).
constexpr ui::Placement Stretch(const ui::Insets& insets) {
    const Vec2 shift{insets.left - insets.right, insets.bottom - insets.top};
    return {kBottomLeft, kTopRight, kCenter, shift / 2.0F, -insets.Total()};
}

constexpr ui::Placement Stretch(float inset = 0.0F) {
    return Stretch(ui::Insets::All(inset));
}

/// As wide as the parent less a margin on both sides, docked at `kTop`, `kCenter` or `kBottom`.
constexpr ui::Placement Band(Vec2 edge, float offsetY, float height, float margin = 0.0F) {
    return {{0.0F, edge.y}, {1.0F, edge.y}, edge, {0.0F, offsetY}, {-2.0F * margin, height}};
}

}  // namespace overcoat::kit
