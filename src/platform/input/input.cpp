/*
 * Gives the game its view of the shared `InputState`, whose touches and presses stay the same
 * until the next frame's input phase. Typing has one receiver at a time, and its presence is what
 * counts as typing.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/input/input_state.h"

namespace overcoat {
namespace {

InputState& State() {
    return Runtime::Service<InputState>();
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

Vec2 Input::PointerPosition() {
    return State().pointerPosition;
}

void Input::SetMultiTouch(bool enabled) {
    State().multiTouch = enabled;
}

bool Input::IsMultiTouch() {
    return State().multiTouch;
}

bool Input::WasBackPressed() {
    return State().presses.back;
}

bool Input::WasPressed(DeveloperKey key) {
    const InputState& state = State();
    return state.developerKeysEnabled && std::ranges::count(state.presses.developerKeys, key) > 0;
}

void Input::EnableDeveloperKeys(bool enabled) {
    State().developerKeysEnabled = enabled;
}

Vec2 Input::Deflection(KeyControl control) {
    // `at` throws for a value outside the array, such as `Count`.
    return State().deflections.at(static_cast<std::size_t>(control));
}

void Input::StartTyping(const Rect& screenArea, std::function<void(const TextEdit&)> receiver) {
    InputState& state = State();
    // The old receiver is removed before it hears `Finish`, and the new one set after, so a
    // `StopTyping` call made in answer cannot clear the newcomer.
    if (const auto previous = std::exchange(state.textReceiver, nullptr)) {
        previous({TextEdit::Kind::Finish, {}});
    }
    state.textReceiver = std::move(receiver);
    state.typingArea = screenArea;
}

void Input::StopTyping() {
    State().textReceiver = nullptr;
}

bool Input::IsTyping() {
    return static_cast<bool>(State().textReceiver);
}

}  // namespace overcoat
