/*
 * Turns a drag into a deflection measured from the point of the press, and a press without a drag
 * into a click. `Init` must run before any pointer event, as it finds the parent in whose
 * coordinates both are measured.
 */
#include "characters/controls/morv_joystick.h"

#include "characters/controls/joy_test.h"

namespace overcoat {

void MorvJoystick::Init() {
    _parentTransform = Object().Parent()->FindInParents<ui::RectTransform>();
    _movement = {};
}

void MorvJoystick::CheckPositions() {
    _joystickField->CheckPosition();
}

void MorvJoystick::ToDefault() {
    Release();
    _joystickField->ToDefault();
}

void MorvJoystick::OnPointerDown(const ui::PointerEvent& event) {
    _startPos = _parentTransform->ScreenToLocal(event.position);
    _isHold = true;
}

void MorvJoystick::OnPointerUp(const ui::PointerEvent& /*event*/) {
    // Read before `Release` clears both flags. After `ToDefault` the hold is already gone, so
    // lifting that finger is no click.
    const bool wasTap = _isHold && !_isMove;
    Release();
    if (wasTap && _onClick) {
        _onClick();
    }
}

void MorvJoystick::OnDrag(const ui::PointerEvent& event) {
    if (!_isHold) {
        return;
    }
    _isMove = true;
    // With a range of 100, a drag of (300, 400) is cut to (60, 80), a movement of (0.6, 0.8).
    const Vec2 push =
        ClampLength(_parentTransform->ScreenToLocal(event.position) - _startPos, _movementRange);
    Rectangle().SetAnchoredPosition(_startPos + push);
    _movement = push / _movementRange;
}

void MorvJoystick::Release() {
    Rectangle().SetAnchoredPosition({});
    _movement = {};
    _isHold = false;
    _isMove = false;
}

}  // namespace overcoat
