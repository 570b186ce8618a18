/*
 * Scrolls content along one axis by measuring and shifting its actual position. A drag, the wheel
 * or a glide works out a new offset, 0 at the start and `MaxOffset` at the end, and `SetOffset`
 * moves the content there. While a finger drags, `OnAfterFrame` learns its speed; once it is
 * released, `Glide` spends that speed and pulls the content back from beyond an end.
 */
#include "platform/ui/controls/scroll_view.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/ui/affine.h"

namespace overcoat::ui {
namespace {

constexpr float kOverpull = 0.35F;         ///< The share of a pull beyond an end that shows.
constexpr float kSpringRate = 14.0F;       ///< Per second.
constexpr float kSpeedFollowRate = 20.0F;  ///< Per second: how quickly a drag's speed is learnt.
constexpr float kRestSpeed = 4.0F;         ///< Units a second.
constexpr float kRestDistance = 0.1F;
constexpr float kWheelStep = 70.0F;

}  // namespace

void ScrollView::SetContent(RectTransform& content) {
    _content = content;
    StopMovement();
}

void ScrollView::ScrollToStart() {
    SetOffset(0.0F);
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    _dragging = true;
    _dragOffset = Offset();
    _lastOffset = _dragOffset;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const RectTransform& view = Rectangle();
    const Vec2 moved =
        view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta);
    _dragOffset += Dot(moved, Onward());
    // With the end at 100 and `_dragOffset` at 140, the content stands at 100 + 40 * 0.35 = 114.
    // Between the ends it follows the finger exactly.
    SetOffset(Lerp(Clamp(_dragOffset, 0.0F, MaxOffset()), _dragOffset, kOverpull));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
}

void ScrollView::OnWheel(float notches) {
    SetOffset(Clamp(Offset() - notches * kWheelStep, 0.0F, MaxOffset()));
    StopMovement();
}

void ScrollView::OnAfterFrame() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0.0F) {
        return;
    }
    if (_dragging) {
        // At 60 frames a second the newest speed weighs 20 / 60, a third. A finger that rests
        // before it lifts thus lets the speed fade instead of flinging the content.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, seconds * kSpeedFollowRate);
        _lastOffset = Offset();
    } else {
        Glide(seconds);
    }
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset();
    const float inside = Clamp(offset, 0.0F, MaxOffset());
    const float spring = std::exp(-kSpringRate * seconds);
    const bool isBeyond = std::abs(offset - inside) > kRestDistance;
    _velocity *= isBeyond ? spring * spring : std::pow(_decelerationRate, seconds);
    if (std::abs(_velocity) < kRestSpeed) {
        StopMovement();
    }
    if (isBeyond || _velocity != 0.0F) {
        // At 50 units beyond an end and without speed, a frame of 1/60 s leaves 50 * exp(-14 /
        // 60), about 39.6.
        SetOffset(inside + (offset - inside) * spring + _velocity * seconds);
    }
}

Vec2 ScrollView::Onward() const {
    return _axis == Axis::Horizontal ? Vec2{-1, 0} : Vec2{0, 1};
}

float ScrollView::Offset() const {
    const auto topLeft = [](const Rect& rect) { return Vec2{rect.min.x, rect.max.y}; };
    Vec2 start = topLeft(_content->LocalRect());
    for (const SceneObject* object = &_content->Object(); object != &Object() && object != nullptr;
         object = object->Parent()) {
        start = Affine::ToParent(*object).Point(start);
    }
    return Dot(start - topLeft(Rectangle().LocalRect()), Onward());
}

void ScrollView::SetOffset(float offset) {
    // The shift is relative, so the position across the axis is kept.
    _content->SetAnchoredPosition(_content->AnchoredPosition() + Onward() * (offset - Offset()));
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = _content->Size() - Rectangle().Size();
    // Content of 900 in a view of 600 scrolls by 300; shorter content gives 0, which holds it at
    // the start.
    return std::max(_axis == Axis::Horizontal ? excess.x : excess.y, 0.0F);
}

}  // namespace overcoat::ui
