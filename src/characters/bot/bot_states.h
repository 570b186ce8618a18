#pragma once

#include "characters/bot/move_goal.h"
#include "characters/model/state_machine.h"
#include "platform/navigation/nav_agent.h"

namespace overcoat {

class Bot;
struct BotStates;

/// Base of the states of a living bot, each of which ends when its health does.
class BotState : public CharacterState {
public:
    struct Context {
        Bot& bot;
        StateMachine& machine;
        BotStates& states;
    };

    explicit BotState(const Context& context)
        : _bot(context.bot), _machine(context.machine), _states(context.states) {}

    void LogicUpdate() override;

protected:
    /// One frame alive. Returns the next state, or null to stay.
    virtual BotState* Live() = 0;

    /// Sends the agent to the move target whenever that changes.
    void FollowMoveTarget();
    /// The state that crosses the link at which the agent waits; null off any link.
    BotState* LinkState() const;
    void Animate();
    void Dive();
    void Surface();

    Bot& _bot;
    StateMachine& _machine;
    BotStates& _states;
    MoveGoal _currentMoveTarget;
};

/// Walks to the move target, painting on the way.
class BotRunningState final : public BotState {
public:
    using BotState::BotState;

    void Enter() override;

private:
    BotState* Live() override;

    bool _rotateRandomly = false;
};

/// Faces the fight target and keeps changing its place at the weapon's distance from it.
class BotFightingState final : public BotState {
public:
    using BotState::BotState;

    void Enter() override;
    void Exit() override;

private:
    BotState* Live() override;

    void UpdateFightPosition(const ITargetable& target);
    bool IsFenceWorthPassing(const ITargetable& target) const;

    float _updateFightPositionTime = 0.0F;  ///< Seconds since the last new place.
};

/// Swims on towards the move target, healing, for as long as its own paint lasts.
class BotHealState final : public BotState {
public:
    using BotState::BotState;

    void Enter() override;
    void Exit() override { Surface(); }

private:
    BotState* Live() override;

    float _healTime = 0.0F;
};

/// Carries a bot over an off-mesh link in a fixed time, while other bots plan around that link.
class BotLinkState : public BotState {
public:
    using BotState::BotState;

    void Enter() override;
    void Exit() override;

protected:
    /// One frame of a crossing that takes `duration` seconds; `rise` eases its height.
    BotState* Cross(float duration, float (*rise)(float));

private:
    LinkCrossing _link;
    Vec3 _startPosition;
    float _time = 0.0F;  ///< Progress in 0..1.
};

/// Passes under a fence.
class BotUnderSwimState final : public BotLinkState {
public:
    using BotLinkState::BotLinkState;

    void Enter() override;
    void Exit() override;

private:
    BotState* Live() override;
};

/// Drops from a ledge.
class BotJumpDownState final : public BotLinkState {
public:
    using BotLinkState::BotLinkState;

private:
    BotState* Live() override;
};

/// Lasts until the roster gives the bot its health back.
class BotDeadState final : public BotState {
public:
    using BotState::BotState;

    void Enter() override;

private:
    BotState* Live() override;
};

/// One of each state, for one bot.
struct BotStates {
    BotStates(Bot& bot, StateMachine& machine) : context{bot, machine, *this} {}

    BotState::Context context;
    BotRunningState running{context};
    BotFightingState fighting{context};
    BotHealState heal{context};
    BotUnderSwimState underSwim{context};
    BotJumpDownState jumpDown{context};
    BotDeadState dead{context};
};

}  // namespace overcoat
