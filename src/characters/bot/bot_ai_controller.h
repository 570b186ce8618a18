#pragma once

#include <vector>

#include "characters/bot/main_target_chance.h"
#include "characters/bot/move_goal.h"
#include "foundation/objects/singleton.h"

namespace overcoat {

class Bot;
class MovePoint;

/// Knows what there is to walk to in the running match, and hands out move targets.
class BotAiController : public MonoSingleton<BotAiController> {
public:
    explicit BotAiController(const MainTargetChance& chance) : _mainTargetChance(chance) {}

    /// Files a character, tower or turret by its type.
    void AddTarget(ITargetable& target);
    void RemoveTarget(ITargetable& target);
    void AddBot(Bot& bot);
    void RemoveBot(Bot& bot);
    void AddMovePoint(MovePoint& movePoint);
    void RemoveMovePoint(MovePoint& movePoint);
    void ClearAll();

    void SetPlayerTeam(Team team) { _playerTeam = team; }
    /// The player's team mates go for this team's tower; `Neutral` frees them.
    void SetPlayerPushTeam(Team team) { _playerPushTeam = team; }
    Team PlayerPushTeam() const { return _playerPushTeam; }
    /// While on, and before the first call, chance sends no bot to a tower.
    void EnableWinHack(bool enable) { _canHitTower = !enable; }

    /// Makes the tower's bots choose again, which sends them home.
    void TowerInjured(const ITargetable& tower);

    /// The tower that the player pushes, else the team's own damaged tower, else what chance
    /// decides. Empty only when the arena offers nothing at all.
    MoveGoal GetNewTarget(Team team) const;
    ITargetable* GetTower(Team team) const;
    ITargetable* GetRandomEnemyTarget() const;
    /// Empty when no move point reaches the navigation mesh.
    MoveGoal GetRandomPointTarget() const;

private:
    using Targets = std::vector<Ref<ITargetable>>;

    Targets* ListOf(TargetType type);
    MoveGoal DrawTarget() const;

    MainTargetChance _mainTargetChance;
    Targets _targetEnemies;
    Targets _targetTowers;
    Targets _targetTurrets;
    std::vector<Ref<MovePoint>> _movePoints;
    std::vector<Ref<Bot>> _bots;
    Team _playerTeam = Team::Team1;
    Team _playerPushTeam = Team::Neutral;
    bool _canHitTower = false;
};

}  // namespace overcoat
