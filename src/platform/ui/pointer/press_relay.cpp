/*
 * Hands the press and drag events of its own object to one target, unchanged and in the order in
 * which they come. Wheel turns are not among them.
 */
#include "platform/ui/pointer/press_relay.h"

#include "platform/ui/pointer/delivery.h"
#include "platform/ui/rect_transform.h"

namespace overcoat::ui {

// The target gets a rectangle if it had none, since the pointer mode that keeps fingers off it is
// stored there.
PressRelay::PressRelay(SceneObject& target) : _target(target) {
    RectTransform::Of(target).SetPointerMode(PointerMode::Ignore);
}

void PressRelay::OnPointerDown(const PointerEvent& event) {
    Deliver(_target, &PressHandler::OnPointerDown, event);
}

void PressRelay::OnPointerUp(const PointerEvent& event) {
    Deliver(_target, &PressHandler::OnPointerUp, event);
}

void PressRelay::OnPointerClick(const PointerEvent& event) {
    Deliver(_target, &PressHandler::OnPointerClick, event);
}

void PressRelay::OnBeginDrag(const PointerEvent& event) {
    Deliver(_target, &DragHandler::OnBeginDrag, event);
}

void PressRelay::OnDrag(const PointerEvent& event) {
    Deliver(_target, &DragHandler::OnDrag, event);
}

void PressRelay::OnEndDrag(const PointerEvent& event) {
    Deliver(_target, &DragHandler::OnEndDrag, event);
}

}  // namespace overcoat::ui
