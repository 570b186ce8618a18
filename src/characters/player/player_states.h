#pragma once

#include "characters/model/state_machine.h"

namespace overcoat {

class Player;
struct PlayerStates;

/// Base of the player's states.
class PlayerState : public CharacterState {
public:
    struct Context {
        Player& player;
        StateMachine& machine;
        PlayerStates& states;
    };

    explicit PlayerState(const Context& context)
        : _player(context.player), _machine(context.machine), _states(context.states) {}

protected:
    /// Turns the player by the aim stick; a shot without the stick ends the aiming.
    void Aim();
    /// Whether the player asks to dive and is really moving, not just pushing against a wall.
    bool CanDiveOnTheMove() const;

    Player& _player;
    StateMachine& _machine;
    PlayerStates& _states;
};

/// The move stick is idle.
class PlayerStandingState final : public PlayerState {
public:
    using PlayerState::PlayerState;

    void HandleInput() override { Aim(); }
    void LogicUpdate() override;
};

/// The move stick is dragged.
class PlayerRunningState final : public PlayerState {
public:
    using PlayerState::PlayerState;

    void HandleInput() override;
    void LogicUpdate() override;
    void Exit() override;
};

/// Under the paint the player can neither shoot nor be hurt; `PlayerSwimmer` moves it.
class PlayerSwimmingState final : public PlayerState {
public:
    using PlayerState::PlayerState;

    void Enter() override;
    void LogicUpdate() override;
    void Exit() override;

private:
    bool IsSwimOver() const;
    void Vibrate();

    float _lastVibrateTime = 0.0F;
};

/// Lasts until the roster marks the player alive again.
class PlayerDeadState final : public PlayerState {
public:
    using PlayerState::PlayerState;

    void Enter() override;
    void LogicUpdate() override;
};

/// One of each state, for one player.
struct PlayerStates {
    PlayerStates(Player& player, StateMachine& machine) : context{player, machine, *this} {}

    PlayerState::Context context;
    PlayerStandingState standing{context};
    PlayerRunningState running{context};
    PlayerSwimmingState swimming{context};
    PlayerDeadState dead{context};
};

}  // namespace overcoat
