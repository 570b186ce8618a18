#pragma once

#include "platform/math/vector.h"

namespace overcoat::ui {

/// In screen pixels from the bottom left; `RectTransform::ScreenToLocal` converts them.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since this finger's last event.
    Vec2 pressPosition;
};

/// For components that take presses. A finger presses the frontmost rectangle that catches it, or
/// the nearest ancestor with such a component, and stays with that object until it lifts.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Also when an ancestor takes the finger away for a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger lifted over the object and no drag began.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// For components that take drags, found like a `PressHandler`. A drag begins once the finger has
/// moved a few units.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// The mouse wheel turned over the object; positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace overcoat::ui
