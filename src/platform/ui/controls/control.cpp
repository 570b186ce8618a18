/*
 * Counts the fingers that hold a control and works out whether it may react, from its own flag and
 * the groups above it.
 */
#include "platform/ui/controls/control.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace overcoat::ui {

bool Control::IsUsable() const {
    for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent()) {
        const auto* group = object->Find<CanvasGroup>();
        if (group != nullptr && !group->IsInteractable()) {
            return false;
        }
    }
    return _interactable;
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    ++_fingers;
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    // A finger lifted after `OnDisable` zeroed the count would otherwise take it to -1.
    _fingers = std::max(_fingers - 1, 0);
}

void Control::OnDisable() {
    _fingers = 0;
}

}  // namespace overcoat::ui
