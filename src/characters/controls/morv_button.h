#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer/handlers.h"

namespace overcoat {

/// A button that counts for as long as it is held.
class MorvButton final : public Component, public ui::PressHandler {
public:
    bool IsTouch() const { return _isTouch; }
    void ToDefault() { SetTouch(false); }

    void OnPointerDown(const ui::PointerEvent& /*event*/) override { SetTouch(true); }
    void OnPointerUp(const ui::PointerEvent& /*event*/) override { SetTouch(false); }

private:
    static constexpr float kPressedScale = 0.88F;

    void SetTouch(bool touch) {
        _isTouch = touch;
        Object().SetUniformScale(touch ? kPressedScale : 1.0F);
    }

    bool _isTouch = false;
};

}  // namespace overcoat
