/*
 * Builds each frame's input: it polls the device, lets listeners queue more, applies the finger
 * events to the touches, publishes the presses and hands edits to the typing receiver.
 */
#include "platform/input/input_state.h"

#include <algorithm>
#include <utility>

#include "platform/core/runtime.h"

namespace overcoat {

InputState::InputState() {
    Runtime::OnPhase(FramePhase::Input, [this] { BeginFrame(); });
}

void InputState::BeginFrame() {
    if (pollDevice) {
        pollDevice();
    }
    beforeReading();
    ReadFingers();
    presses = std::exchange(queuedPresses, {});
    DeliverTyping();
}

void InputState::ReadFingers() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Down, move and up queued together take two frames: the first shows the landing, and the
    // other two wait and apply in order in the second.
    for (const FingerEvent& event : std::exchange(queuedFingers, {})) {
        if (!Apply(event)) {
            queuedFingers.push_back(event);
        }
    }
    if (!touches.empty()) {
        pointerPosition = touches.front().position;
    }
}

bool InputState::Apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        // Fingers that lift in this frame no longer count as beside it.
        const bool isWelcome = multiTouch || std::ranges::all_of(touches, &Touch::IsOver);
        if (event.phase == TouchPhase::Began && isWelcome) {
            touches.push_back({event.finger, TouchPhase::Began, event.position, {}});
        }
        // A refused finger's later moves and lift end here too, without effect.
        return true;
    }
    // Landing and lifting each show for a whole frame.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) {
        return false;
    }
    if (event.phase == TouchPhase::Moved && event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Several moves in one frame add up: 3 and then 4 pixels give 7.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    } else if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
        touch->phase = event.phase;
    }
    return true;
}

void InputState::DeliverTyping() {
    // The back press is used up only when someone is typing; otherwise `Input::WasBackPressed`
    // still reports it.
    if (textReceiver && std::exchange(presses.back, false)) {
        presses.edits.push_back({TextEdit::Kind::Finish, {}});
    }
    for (const TextEdit& edit : presses.edits) {
        // A copy, because the receiver may stop the typing.
        if (const auto receiver = textReceiver) {
            receiver(edit);
        }
    }
}

}  // namespace overcoat
