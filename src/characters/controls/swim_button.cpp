/*
 * Scans the touches every frame, takes the finger that lands on the button as its holder and lets
 * go when that finger lifts or is no longer listed. A later finger landing on it takes over the
 * hold.
 */
#include "characters/controls/swim_button.h"

namespace overcoat {

void SwimButton::EnableHint(bool enable) {
    _enableHint = enable;
    _hint->SetActive(enable && !IsHold());
}

void SwimButton::OnFrame() {
    bool stillHeld = false;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && Covers(touch.position)) {
            SetHoldFinger(touch.finger);
        }
        stillHeld = stillHeld || (touch.finger == _holdFinger && !touch.IsOver());
    }
    if (IsHold() && !stillHeld) {
        SetHoldFinger(std::nullopt);
    }
}

bool SwimButton::Covers(Vec2 pixel) const {
    const Rect area = Rectangle().LocalRect();
    // Half the height serves as the radius, so the corners of the rectangle do not react.
    return Distance(Rectangle().ScreenToLocal(pixel), area.Center()) < area.Size().y / 2.0F;
}

void SwimButton::SetHoldFinger(std::optional<FingerId> finger) {
    _holdFinger = finger;
    if (_enableHint) {
        _hint->SetActive(!IsHold());
    }
}

}  // namespace overcoat
