/*
 * Keeps lists of the towers, turrets, enemies, move points and bots of a match and chooses from
 * them where a bot should walk. Members are added and removed from outside, and ClearAll empties
 * the lists between uses. GetNewTarget goes through its choices in a fixed order and leaves the
 * rest to weighted chance, with a random move point as the last resort.
 */
#include "characters/bot/bot_ai_controller.h"

#include "characters/bot/bot.h"
#include "characters/bot/bot_target.h"
#include "characters/bot/move_point.h"
#include "platform/math/random.h"
#include "platform/navigation/navigation.h"

namespace overcoat {

namespace {

/// Draws of a kind that the arena lacks are repeated this often.
constexpr int kMaxDraws = 16;

// Null for an empty list, which makes an empty goal and so leads to another draw.
ITargetable* PickOrNull(const std::vector<Ref<ITargetable>>& targets) {
    return targets.empty() ? nullptr : Random::Pick(targets).Get();
}

}  // namespace

void BotAiController::AddTarget(ITargetable& target) {
    // A type without a list is passed over silently.
    if (Targets* list = ListOf(target.GetTargetType())) {
        list->emplace_back(target);
    }
}

void BotAiController::RemoveTarget(ITargetable& target) {
    if (Targets* list = ListOf(target.GetTargetType())) {
        // Looks in the list of the type that the target has now, so the type must not change
        // between adding and removing. One call removes duplicates too.
        std::erase(*list, &target);
    }
}

void BotAiController::AddBot(Bot& bot) {
    _bots.emplace_back(bot);
}

void BotAiController::RemoveBot(Bot& bot) {
    std::erase(_bots, &bot);
}

void BotAiController::AddMovePoint(MovePoint& movePoint) {
    _movePoints.emplace_back(movePoint);
}

void BotAiController::RemoveMovePoint(MovePoint& movePoint) {
    std::erase(_movePoints, &movePoint);
}

// The player's team and the bar on towers outlast this; just the push is reset.
void BotAiController::ClearAll() {
    _playerPushTeam = Team::Neutral;
    _targetEnemies.clear();
    _targetTowers.clear();
    _targetTurrets.clear();
    _movePoints.clear();
    _bots.clear();
}

// Makes the tower's own team choose at once instead of at their next regular update. GetNewTarget
// then returns that tower if it counts as a priority target.
void BotAiController::TowerInjured(const ITargetable& tower) {
    for (const Ref<Bot>& bot : _bots) {
        if (bot->GetTeam() == tower.GetTeam()) {
            bot->GetBotTarget().ForceUpdateMoveTarget();
        }
    }
}

MoveGoal BotAiController::GetNewTarget(Team team) const {
    // With the player in Team1 and a push on Team2, a Team1 bot gets Team2's tower. If that tower
    // is not listed, the choice goes on below.
    if (team == _playerTeam && _playerPushTeam != Team::Neutral) {
        if (ITargetable* pushed = GetTower(_playerPushTeam)) {
            return MoveGoal(pushed);
        }
    }
    ITargetable* own = GetTower(team);
    if (own != nullptr && own->IsPriorityTarget()) {
        return MoveGoal(own);
    }
    // The limit ends the search in an arena that has, say, no turrets while chance keeps drawing
    // them.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        if (MoveGoal goal = DrawTarget()) {
            return goal;
        }
    }
    return GetRandomPointTarget();
}

ITargetable* BotAiController::GetTower(Team team) const {
    for (const Ref<ITargetable>& tower : _targetTowers) {
        if (tower->GetTeam() == team) {
            return tower.Get();
        }
    }
    return nullptr;
}

ITargetable* BotAiController::GetRandomEnemyTarget() const {
    return PickOrNull(_targetEnemies);
}

MoveGoal BotAiController::GetRandomPointTarget() const {
    // A copy, from which points that miss the mesh are struck out. Each round returns or shortens
    // it, so three points take at most three rounds.
    std::vector<Ref<MovePoint>> untried = _movePoints;
    while (!untried.empty()) {
        const Ref<MovePoint> point = Random::Pick(untried);
        if (const auto onMesh = Navigation::SamplePosition(point->Position(), point->Radius())) {
            return MoveGoal(*onMesh);
        }
        std::erase(untried, point);
    }
    return {};
}

BotAiController::Targets* BotAiController::ListOf(TargetType type) {
    switch (type) {
        case TargetType::Tower:
            return &_targetTowers;
        case TargetType::Turret:
            return &_targetTurrets;
        case TargetType::Enemy:
            return &_targetEnemies;
        case TargetType::RandomP:
            break;
    }
    return nullptr;
}

MoveGoal BotAiController::DrawTarget() const {
    const TargetType kind = _mainTargetChance.GetRandomTarget();
    // A tower drawn while towers are barred becomes a random point below, not a new draw.
    if (kind == TargetType::Tower && _canHitTower) {
        return MoveGoal(PickOrNull(_targetTowers));
    }
    if (kind == TargetType::Turret) {
        return MoveGoal(PickOrNull(_targetTurrets));
    }
    return GetRandomPointTarget();
}

}  // namespace overcoat
