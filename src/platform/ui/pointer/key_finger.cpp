/*
 * Turns held keys into finger events on the input queue. Steer runs before input is read and
 * compares the keys' deflection with _pressPosition, which is set while this finger counts as
 * down: it lands, moves or lifts the finger accordingly.
 */
#include "platform/ui/pointer/key_finger.h"

#include <algorithm>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/input/input_queue.h"
#include "platform/input/input_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer/picking.h"

namespace overcoat::ui {

KeyFinger::KeyFinger(const Settings& settings, Ref<RectTransform> landing)
    : _settings(settings), _landing(std::move(landing)) {}

void KeyFinger::OnAttach() {
    Runtime::Service<InputState>().beforeReading.Add(*this, [this] { Steer(); });
}

void KeyFinger::OnDisable() {
    // The exchange clears the place in the same step, so one landing is not ended twice.
    if (std::exchange(_pressPosition, std::nullopt)) {
        InputQueue::FingerCancel(Finger());
    }
}

void KeyFinger::Steer() {
    const Vec2 deflection = IsLive() ? Input::Deflection(_settings.control) : Vec2{};
    if (deflection == Vec2{}) {
        if (std::exchange(_pressPosition, std::nullopt)) {
            InputQueue::FingerUp(Finger());
        }
    } else if (_pressPosition && IsOnScreen()) {
        // Measured from where the finger landed, not from its last place, so holding a key steady
        // keeps the finger still.
        const Vec2 push = deflection * _settings.reach * Canvas::PixelsPerUnit();
        InputQueue::FingerMove(Finger(), *_pressPosition + push);
    } else {
        // Also lands anew when the finger is gone though the keys are still held.
        Land();
    }
}

void KeyFinger::Land() {
    const RectTransform& target = _landing ? *_landing : Rectangle();
    const Vec2 pixel = target.LocalToScreen(target.LocalRect().Center());
    // Something in front of the target prevents the landing; Steer tries again in the next frame
    // while the keys are held.
    if (ControlAt(pixel) == &Object()) {
        _pressPosition = pixel;
        InputQueue::FingerDown(Finger(), pixel);
    }
}

// A finger may have been refused, while multi-touch was off, or cancelled.
bool KeyFinger::IsOnScreen() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.finger == Finger() && !touch.IsOver();
    });
}

FingerId KeyFinger::Finger() const {
    return {FingerSource::Keys, static_cast<long long>(_settings.control)};
}

}  // namespace overcoat::ui
