#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer/handlers.h"

namespace overcoat {

/// A button that counts for as long as it is held.
class MorvButton final : public Component, public ui::PressHandler {
public:
    bool IsTouch() const { return _isTouch; }
    void ToDefault() { _isTouch = false; }

    void OnPointerDown(const ui::PointerEvent& /*event*/) override { _isTouch = true; }
    void OnPointerUp(const ui::PointerEvent& /*event*/) override { _isTouch = false; }

private:
    bool _isTouch = false;
};

}  // namespace overcoat
