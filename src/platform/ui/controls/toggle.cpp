/*
 * Flips a flag on a click while usable, and switches the mark and raises the event only when the
 * flag really changes.
 */
#include "platform/ui/controls/toggle.h"

#include <utility>

namespace overcoat::ui {

Toggle::Toggle(SceneObject& mark) : _mark(mark) {
    mark.SetActive(false);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) != on) {
        _mark->SetActive(on);
        onValueChanged(on);
    }
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) {
        SetOn(!_on);
    }
}

}  // namespace overcoat::ui
