#pragma once

#include "platform/ui/pointer/handlers.h"
#include "platform/ui/rect_transform.h"

namespace overcoat::ui {

/// Base of the standard controls. Its object's name is the name that scripts tap.
class Control : public Element, public PressHandler {
public:
    /// Its own flag. A control that is not interactable still catches fingers, and does nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it is interactable and no `CanvasGroup` above it says otherwise.
    bool IsUsable() const;
    bool IsPressed() const { return _fingers > 0 && IsUsable(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool _interactable = true;
    int _fingers = 0;
};

}  // namespace overcoat::ui
