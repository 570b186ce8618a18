#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer/handlers.h"

namespace overcoat::ui {

/// Passes its object's presses and drags on to another object, which then catches no finger of its
/// own: from a stick's field to its knob. Handlers that were added before it hear each event first.
class PressRelay final : public Component, public PressHandler, public DragHandler {
public:
    explicit PressRelay(SceneObject& target);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<SceneObject> _target;
};

}  // namespace overcoat::ui
