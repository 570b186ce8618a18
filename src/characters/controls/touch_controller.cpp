/*
 * Turns the first listed touch into press, hold and release flags plus a per-frame offset. The
 * flags for landing and lifting are raised during a frame and cleared after it, so they have to be
 * read within that frame.
 */
#include "characters/controls/touch_controller.h"

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/render/components/camera.h"
#include "platform/ui/pointer/picking.h"

namespace overcoat {

namespace {

constexpr float kUnitsPerScreenHeight = 100.0F;

}  // namespace

Vec2 TouchController::GetPosition() {
    return Input::PointerPosition();
}

Vec2 TouchController::GetTouchPosition() {
    // Both axes are scaled by the height, which keeps distances equal in either direction: on a
    // screen 1080 pixels high, 540 pixels become 50.
    return GetPosition() * (kUnitsPerScreenHeight / Screen::Size().y);
}

Vec3 TouchController::GetWorldPosition(float zDistance) {
    const Vec2 pixel = GetPosition();
    return Ref<Camera>(Camera::Main())->ScreenToWorldPoint({pixel.x, pixel.y, zDistance});
}

void TouchController::ScreenUnTouched() {
    // With the hold gone, the same finger is ignored until a new touch begins.
    _isHold = false;
    _isUnTouch = true;
}

void TouchController::OnFirstFrame() {
    Input::SetMultiTouch(true);
}

void TouchController::OnFrame() {
    if (Input::Touches().empty() || ui::Pick(GetPosition()) != nullptr) {
        return;
    }
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
        _isTouch = true;
        _isHold = true;
        _previousTouchPosition = GetTouchPosition();
        _touchOffSet = {};
    } else if (_isHold && touch.IsOver()) {
        ScreenUnTouched();
    } else if (_isHold) {
        _touchOffSet = _previousTouchPosition - GetTouchPosition();
        _previousTouchPosition = GetTouchPosition();
    }
}

void TouchController::OnAfterFrame() {
    _isTouch = false;
    _isUnTouch = false;
}

}  // namespace overcoat
