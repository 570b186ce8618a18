/*
 * Follows each finger from landing to lifting and tells the objects concerned what it does. Route
 * hands a new touch to Land, which picks the targets of press and drag, and later ones to Move
 * and, at the end, Lift. The targets are chosen at landing alone, so a drag goes on after the
 * finger has left the object. Wheel turns need no such memory and go to what lies under them.
 */
#include "platform/ui/pointer/pointer_router.h"

#include <algorithm>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/input/input_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer/delivery.h"
#include "platform/ui/pointer/picking.h"

namespace overcoat::ui {
namespace {

constexpr float kDragThreshold = 8.0F;  ///< Canvas units.

}  // namespace

void PointerRouter::Route() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Land(touch);
            continue;
        }
        const auto pointer = std::ranges::find(_pointers, touch.finger, &Pointer::finger);
        if (pointer == _pointers.end()) {
            continue;
        }
        // The last step is applied before the lift, so Lift sees where the finger left, and that
        // step can still turn a press into a drag.
        Move(*pointer, touch);
        if (touch.IsOver()) {
            Lift(*pointer, touch.phase == TouchPhase::Ended);
            _pointers.erase(pointer);
        }
    }
    for (const InputState::WheelTurn& turn : Runtime::Service<InputState>().presses.wheelTurns) {
        if (SceneObject* object = NearestHandler<DragHandler>(Pick(turn.position))) {
            object->Notify<DragHandler>(
                [&](DragHandler& handler) { handler.OnWheel(turn.notches); });
        }
    }
}

void PointerRouter::Land(const Touch& touch) {
    SceneObject* hit = Pick(touch.position);
    const Pointer& pointer = _pointers.emplace_back(Pointer{touch.finger,
                                                            {touch.position, {}, touch.position},
                                                            NearestHandler<PressHandler>(hit),
                                                            NearestHandler<DragHandler>(hit)});
    Deliver(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Move(Pointer& pointer, const Touch& touch) {
    PointerEvent& event = pointer.event;
    event.delta = touch.position - event.position;
    event.position = touch.position;
    if (!pointer.dragged || event.delta == Vec2{}) {
        return;
    }
    // Keys do not tremble, so their fingers need no threshold.
    const float threshold = touch.finger.source == FingerSource::Keys ? 0.0F : kDragThreshold;
    // At 2 pixels per unit the finger must get more than 16 pixels from where it landed; exactly
    // 16 is still a press.
    const float travelled = Distance(event.position, event.pressPosition) / Canvas::PixelsPerUnit();
    if (!pointer.isDragging && travelled > threshold) {
        BeginDrag(pointer);
    }
    if (pointer.isDragging) {
        Deliver(pointer.dragged, &DragHandler::OnDrag, event);
    }
}

void PointerRouter::BeginDrag(Pointer& pointer) {
    pointer.isDragging = true;
    // An object that has only the press is released here without a click and then forgotten. One
    // that has both keeps its press until the finger lifts.
    if (pointer.pressed != pointer.dragged) {
        Deliver(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.event);
    }
    Deliver(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
}

void PointerRouter::Lift(const Pointer& pointer, bool mayClick) {
    // Settled before OnPointerUp goes out, since a handler may change what lies under the finger.
    const bool clicks =
        mayClick && !pointer.isDragging &&
        pointer.pressed == NearestHandler<PressHandler>(Pick(pointer.event.position));
    Deliver(pointer.pressed, &PressHandler::OnPointerUp, pointer.event);
    if (clicks) {
        Deliver(pointer.pressed, &PressHandler::OnPointerClick, pointer.event);
    }
    if (pointer.isDragging) {
        Deliver(pointer.dragged, &DragHandler::OnEndDrag, pointer.event);
    }
}

}  // namespace overcoat::ui
