/*
 * Leaves the old state before it enters the new one, and steps the current state in two phases,
 * input and then logic.
 */
#include "characters/model/state_machine.h"

#include <utility>

namespace overcoat {

void StateMachine::Start(CharacterState& state) {
    _current = &state;
    state.Enter();
}

void StateMachine::Stop() {
    if (CharacterState* state = std::exchange(_current, nullptr)) {
        state->Exit();
    }
}

void StateMachine::ChangeState(CharacterState& state) {
    Stop();
    Start(state);
}

void StateMachine::Step() {
    if (IsActive()) {
        _current->HandleInput();
    }
    // Asked again because `HandleInput` may have stopped the machine.
    if (IsActive()) {
        _current->LogicUpdate();
    }
}

}  // namespace overcoat
