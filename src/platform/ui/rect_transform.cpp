/*
 * Places rectangles by anchors in their parents' rectangles, while storing only the anchors, a
 * pivot and a size. Anchored position, size delta and offsets are worked out from the object's
 * transform and the parent's rectangle when asked for. A change of size or pivot goes through
 * Reshape, which adjusts the children and so runs down the tree, never up.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <utility>

#include "platform/ui/affine.h"
#include "platform/ui/canvas.h"

namespace overcoat::ui {

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* existing = object.Find<RectTransform>();
    return existing != nullptr ? *existing : object.Add<RectTransform>();
}

void RectTransform::Place(const Placement& placement) {
    _anchorMin = placement.anchorMin;
    _anchorMax = placement.anchorMax;
    // The anchors must be set by now, as they give the span, and the position comes last, as it
    // depends on the new pivot. In a parent of 200 by 100, anchors from 0 to 1 and a size delta of
    // (-20, -10) make 180 by 90.
    Reshape(AnchorSpan(ParentRect()) + placement.sizeDelta, placement.pivot);
    SetAnchoredPosition(placement.position);
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec3 position = Object().LocalPosition();
    return Vec2{position.x, position.y} - AnchorPoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec2 local = AnchorPoint(ParentRect()) + position;
    Object().SetLocalPosition({local.x, local.y, Object().LocalPosition().z});
}

Vec2 RectTransform::SizeDelta() const {
    return _size - AnchorSpan(ParentRect());
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    SetSize(AnchorSpan(ParentRect()) + sizeDelta);
}

void RectTransform::SetSize(Vec2 size) {
    Reshape(size, _pivot);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Position and size delta are read with the old anchors, before Place overwrites them.
    Place({min, max, _pivot, AnchoredPosition(), SizeDelta()});
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * _pivot;
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    SetOffsets(offset, OffsetMax());
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    SetOffsets(OffsetMin(), offset);
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    // Where the canvas point has no way back, as with an object scaled to zero, the answer is the
    // pivot.
    return Affine::ToCanvas(Object()).InversePoint(Canvas::FromScreen(pixel)).value_or(Vec2{});
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    return Canvas::ToScreen(Affine::ToCanvas(Object()).Point(local));
}

Rect RectTransform::ScreenBounds() const {
    const Affine toCanvas = Affine::ToCanvas(Object());
    const Vec2 across = toCanvas.xAxis * _size.x;
    const Vec2 up = toCanvas.yAxis * _size.y;
    // A rectangle of 100 by 50, turned by 90 degrees, has across (0, 100) and up (-50, 0), so its
    // box is 50 by 100.
    const Vec2 extent{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Vec2 center = toCanvas.Point(LocalRect().Center());
    return {Canvas::ToScreen(center - extent / 2.0F), Canvas::ToScreen(center + extent / 2.0F)};
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    const auto* rectangle = parent != nullptr ? parent->Find<RectTransform>() : nullptr;
    // Only the direct parent counts. Without a rectangle there, the anchored position is the local
    // position and the size delta is the size.
    return rectangle != nullptr ? rectangle->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.min + parent.Size() * _anchorMin + AnchorSpan(parent) * _pivot;
}

Vec2 RectTransform::AnchorSpan(const Rect& parent) const {
    return parent.Size() * (_anchorMax - _anchorMin);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * _pivot);
}

// The transform and the size are the only truth about a rectangle, so a change is passed on to the
// children as the distance that their anchors moved.
void RectTransform::Reshape(Vec2 size, Vec2 pivot) {
    const Rect before = LocalRect();
    _size = size;
    _pivot = pivot;
    const Rect after = LocalRect();
    if (before == after) {
        return;
    }
    for (SceneObject* object : Object().Children()) {
        if (auto* child = object->Find<RectTransform>()) {
            // If the parent grows from 100 to 200 wide about its middle, a child anchored to the
            // right edge moves by 50, and one stretched from 0 to 1 grows by 100.
            const Vec2 shift = child->AnchorPoint(after) - child->AnchorPoint(before);
            object->SetLocalPosition(object->LocalPosition() + Vec3{shift.x, shift.y, 0.0F});
            child->SetSize(child->_size + (child->AnchorSpan(after) - child->AnchorSpan(before)));
        }
    }
}

RectTransform& Element::Rectangle() const {
    if (!_rectangle) {
        _rectangle = RectTransform::Of(Object());
    }
    return *_rectangle;
}

RectTransform& AddRect(SceneObject& parent, std::string name, const Placement& placement) {
    auto& rectangle = parent.AddChild(std::move(name)).Add<RectTransform>();
    rectangle.Place(placement);
    return rectangle;
}

}  // namespace overcoat::ui
