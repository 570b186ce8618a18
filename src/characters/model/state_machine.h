#pragma once

namespace overcoat {

/// One mode of a character's behaviour.
class CharacterState {
public:
    virtual ~CharacterState() = default;

    virtual void Enter() {}
    virtual void HandleInput() {}
    /// Runs after `HandleInput`, and is where the state is changed.
    virtual void LogicUpdate() {}
    virtual void Exit() {}
};

/// Runs one state at a time, for the player and for bots. It does not own its states.
class StateMachine {
public:
    bool IsActive() const { return _current != nullptr; }
    bool IsIn(const CharacterState& state) const { return _current == &state; }

    /// Enters `state` without leaving any other.
    void Start(CharacterState& state);
    void Stop();
    void ChangeState(CharacterState& state);
    /// One frame of the current state.
    void Step();

private:
    CharacterState* _current = nullptr;
};

}  // namespace overcoat
