#pragma once

#include "characters/bot/move_goal.h"
#include "platform/scene/component.h"

namespace overcoat {

class Bot;

/// Holds where a bot walks and, apart from that, what it fights.
class BotTarget : public Component {
public:
    void Init(Bot& bot);

    void EnableMoveTarget(bool enable) { _enableMoveTarget = enable; }
    void EnableFightTarget(bool enable) { _enableFightTarget = enable; }

    const MoveGoal& MoveTarget() const { return _moveTarget; }
    bool HasMoveTarget() const { return _moveTarget.Get() != nullptr; }
    ITargetable* FightTarget() const { return _fightTarget.Get(); }
    bool HasFightTarget() const { return FightTarget() != nullptr; }

    /// Replaces a move target that is missing or nearly reached, while move targeting is on.
    void TryUpdateMoveTarget();
    /// Replaces the move target, while move targeting is on.
    void ForceUpdateMoveTarget();
    /// One frame of watching that the bot gets anywhere. One that does not, because its target is
    /// out of reach or calls it to where it is, heads for a random point instead.
    void WanderWhenStuck();
    /// One frame of looking out: drops a target that is gone, and searches twice a second.
    void TryUpdateFightTarget();
    /// For a new match.
    void ForgetTargets();

private:
    ITargetable* GetFightTarget() const;

    Ref<Bot> _bot;
    MoveGoal _moveTarget;
    Ref<ITargetable> _fightTarget;
    float _fightTargetUpdateTime = 0.0F;  ///< Seconds since the last search.
    Vec3 _restPosition;
    float _restTime = 0.0F;  ///< Seconds spent near `_restPosition`.
    bool _enableMoveTarget = true;
    bool _enableFightTarget = true;
};

}  // namespace overcoat
