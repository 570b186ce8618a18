#pragma once

#include "platform/core/event.h"
#include "platform/ui/controls/control.h"

namespace overcoat::ui {

/// A box that a click ticks and unticks. It starts off.
class Toggle final : public Control {
public:
    /// `mark` is active while the toggle is on.
    explicit Toggle(SceneObject& mark);

    /// Raised by every change, also one made by `SetOn`.
    Event<bool> onValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<SceneObject> _mark;
    bool _on = false;
};

}  // namespace overcoat::ui
