#pragma once

#include <string>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace overcoat::ui {

/// Where a rectangle sits in its parent's. Anchors and pivot are fractions from the bottom left.
struct Placement {
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 position;   ///< Of the pivot, from its place between the anchors.
    Vec2 sizeDelta;  ///< The size, less the span of the anchors.

    /// The same, with another point of the rectangle at `position`.
    constexpr Placement WithPivot(Vec2 newPivot) const {
        return {anchorMin, anchorMax, newPivot, position, sizeDelta};
    }
};

/// Whether a rectangle catches the fingers that land on it.
enum class PointerMode {
    Handlers,  ///< When its object has a live `PressHandler` or `DragHandler`.
    Block,     ///< Always, which shields what lies behind it.
    Ignore,    ///< Never; its children still may.
};

/// A rectangle around an object's local origin, in canvas units with Y up. It follows its anchors
/// when its parent's rectangle changes. The object's own transform moves, scales and turns it, and
/// a new parent changes neither its size nor anything that `SetParent` keeps.
class RectTransform final : public Component {
public:
    /// The object's rectangle, added if it has none.
    static RectTransform& Of(SceneObject& object);

    void Place(const Placement& placement);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return _size; }
    /// Grows around the pivot.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    /// Keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }

    /// From the lower anchor to the bottom left corner. Setting it leaves the other corner.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    /// From the upper anchor to the top right corner: negative inside the parent.
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    /// In the object's own coordinates, where the pivot is the origin.
    Rect LocalRect() const { return {-_size * _pivot, _size * (Vec2::One() - _pivot)}; }

    /// Conversions for rectangles on a screen canvas; pixels count from the bottom left.
    Vec2 ScreenToLocal(Vec2 pixel) const;
    Vec2 LocalToScreen(Vec2 local) const;
    /// The upright box around the rectangle, in pixels.
    Rect ScreenBounds() const;

    PointerMode GetPointerMode() const { return _pointerMode; }
    void SetPointerMode(PointerMode mode) { _pointerMode = mode; }

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    Vec2 AnchorSpan(const Rect& parent) const;
    void SetOffsets(Vec2 min, Vec2 max);
    void Reshape(Vec2 size, Vec2 pivot);

    Vec2 _anchorMin{0.5F, 0.5F};
    Vec2 _anchorMax{0.5F, 0.5F};
    Vec2 _pivot{0.5F, 0.5F};
    Vec2 _size;
    PointerMode _pointerMode = PointerMode::Handlers;
};

/// Base of the components that need a rectangle on their object.
class Element : public Component {
public:
    RectTransform& Rectangle() const;

private:
    mutable Ref<RectTransform> _rectangle;
};

/// A new last child with a rectangle. Later children are drawn over earlier ones.
RectTransform& AddRect(SceneObject& parent, std::string name, const Placement& placement);

}  // namespace overcoat::ui
