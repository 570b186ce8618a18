/*
 * Collects finger events and presses in the shared `InputState`, which takes them over in its next
 * input phase. Finger events keep their order of arrival, since a landing must be applied before
 * its moves and lift.
 */
#include "platform/input/input_queue.h"

#include <utility>

#include "platform/core/runtime.h"
#include "platform/input/device_events.h"
#include "platform/input/input_state.h"

namespace overcoat {
namespace {

InputState& State() {
    return Runtime::Service<InputState>();
}

}  // namespace

void InputQueue::ListenToDevice() {
    State().pollDevice = PollDeviceEvents;
}

void InputQueue::FingerDown(FingerId finger, Vec2 position) {
    State().queuedFingers.push_back({finger, TouchPhase::Began, position});
}

void InputQueue::FingerMove(FingerId finger, Vec2 position) {
    State().queuedFingers.push_back({finger, TouchPhase::Moved, position});
}

void InputQueue::FingerUp(FingerId finger) {
    // No position: the touch ends where it last was.
    State().queuedFingers.push_back({finger, TouchPhase::Ended, {}});
}

void InputQueue::FingerCancel(FingerId finger) {
    State().queuedFingers.push_back({finger, TouchPhase::Canceled, {}});
}

void InputQueue::Wheel(Vec2 position, float notches) {
    State().queuedPresses.wheelTurns.push_back({position, notches});
}

void InputQueue::PressBack() {
    // A flag, so two presses within one frame count once.
    State().queuedPresses.back = true;
}

void InputQueue::Press(DeveloperKey key) {
    State().queuedPresses.developerKeys.push_back(key);
}

void InputQueue::Hold(KeyControl control, Vec2 deflection) {
    // (1, 1) becomes about (0.71, 0.71), so a diagonal pushes no harder than a single key.
    State().deflections.at(static_cast<std::size_t>(control)) = ClampLength(deflection, 1.0F);
}

void InputQueue::Type(TextEdit edit) {
    State().queuedPresses.edits.push_back(std::move(edit));
}

}  // namespace overcoat
