/*
 * Parks the stick's base by a bottom corner, again whenever the canvas size changes, and moves it
 * to the finger on a press.
 */
#include "characters/controls/joy_test.h"

#include "platform/device/screen.h"
#include "platform/ui/canvas.h"

namespace overcoat {

void JoyTest::CheckPosition() {
    const Vec2 canvasSize = Screen::Size() / ui::Canvas::PixelsPerUnit();
    if (canvasSize != _canvasSize) {
        _canvasSize = canvasSize;
        ToDefault();
    }
}

void JoyTest::ToDefault() {
    const float side = _settings.pivot == JoystickPivot::DownRight ? 1.0F : -1.0F;
    // Measured from the canvas middle: 800 by 600 with `DownRight` gives the corner (400, -300).
    const Vec2 corner = _canvasSize * Vec2{side, -1.0F} / 2.0F;
    _links.joystick->SetAnchoredPosition(corner + _settings.pivotPosition);
}

void JoyTest::OnPointerDown(const ui::PointerEvent& event) {
    _links.joystick->SetAnchoredPosition(_links.joystickParent->ScreenToLocal(event.position));
}

}  // namespace overcoat
