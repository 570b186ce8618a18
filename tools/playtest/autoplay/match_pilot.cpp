/*
 * Turns what surrounds the player into one intent per thought. Diving to heal comes first;
 * otherwise a direction to walk is paired with a direction to aim. Steering keeps its goal from
 * one thought to the next, follows a navigation path towards it, and picks another when it is
 * reached or progress stalls. Aim goes to a foe in range, or sweeps about the walking direction
 * when there is none. Patience is counted in thoughts, so the rate at which the caller thinks sets
 * how soon a goal is given up.
 */
#include "playtest/autoplay/match_pilot.h"

#include "characters/bot/bot.h"
#include "characters/bot/move_point.h"
#include "characters/model/character_healt.h"
#include "characters/player/player.h"
#include "foundation/math/custom_extentions.h"
#include "match/lifecycle/level_controller.h"
#include "match/towers/tower_spawner.h"
#include "match/turrets/turret_spawner.h"
#include "paint/level.h"
#include "paint/surfaces/paintable_platform.h"
#include "platform/core/time.h"
#include "platform/navigation/navigation.h"
#include "playtest/scene_lookup.h"

namespace overcoat::playtest {
namespace {

// World units.
constexpr float kSightRange = 20.0F;
constexpr float kStructureRange = 13.0F;
constexpr float kGoalReached = 4.0F;
constexpr float kCornerReached = 1.5F;
constexpr float kLeastProgress = 0.5F;
constexpr float kGoalScatter = 8.0F;

constexpr int kThoughtsUntilStuck = 4;
constexpr int kGoalsConsidered = 8;
constexpr float kAimError = 10.0F;  ///< Degrees, either way.
constexpr float kSweepAngle = 55.0F;
constexpr float kSweepRate = 4.0F;  ///< Radians a second.
constexpr float kHealBelow = 0.4F;  ///< Shares of full health.
constexpr float kHealUntil = 0.9F;

// Surfaces that are not platforms fail the cast and are passed over, so a point that lies only on
// those counts as not the team's own.
bool IsOwnPaint(const Player& player, Vec3 point) {
    for (const auto& surface : LevelController::Instance()->CurrentLevel()->PaintableObjects()) {
        const auto* floor = dynamic_cast<const PaintablePlatform*>(surface.Get());
        if (floor != nullptr && floor->CanSwimOnPoint(player.GetTeam(), point)) {
            return true;
        }
    }
    return false;
}

/// The way to the nearest of `targets` that belongs to another team and is within `range`.
template <class Targets>
std::optional<Vec3> NearestFoe(const Player& player, const Targets& targets, float range) {
    std::optional<Vec3> nearest;
    for (const auto& target : targets) {
        // Flattened, so a difference in height neither counts against the range nor tilts the aim.
        const Vec3 way = IgnoreY(target->GetTargetPosition() - player.Position());
        if (target->GetTeam() != player.GetTeam() && target->CanBeTargetForTeam(player.GetTeam()) &&
            way.Length() < range) {
            nearest = way;
            // Narrowing the range makes each later target beat the best so far: with a range of 20
            // and foes at 12, 15 and 7, it takes 12, refuses 15, then takes 7.
            range = way.Length();
        }
    }
    return nearest;
}

// The order of kinds outranks distance: a bot 19 units away is chosen over a turret at 3.
std::optional<Vec3> FindTarget(const Player& player) {
    if (auto way = NearestFoe(player, InScene<CharactersController>().CurrentBots(), kSightRange)) {
        return way;
    }
    if (auto way = NearestFoe(player, InScene<TurretSpawner>().CurrentTurrets(), kStructureRange)) {
        return way;
    }
    return NearestFoe(player, InScene<TowerSpawner>().CurentTowers(), kStructureRange);
}

Vec3 Turned(Vec3 direction, float degrees) {
    return Quat::Euler(0, degrees, 0) * direction;
}

}  // namespace

Intent MatchPilot::Think(const Player& player) {
    // Asked first, and on every thought, since it also updates the healing state. The intent
    // returned here leaves move and aim at zero, which lifts both fingers.
    if (WantsToHeal(player)) {
        return {.dive = true};
    }
    const Vec3 move = Steer(player);
    if (const auto target = FindTarget(player)) {
        return {move, Turned(*target, _random.Range(-kAimError, kAimError))};
    }
    // The sine swings the aim up to 55 degrees to either side, and back again in about 1.6
    // seconds.
    return {move, Turned(move, std::sin(Time::Now() * kSweepRate) * kSweepAngle)};
}

void MatchPilot::Forget() {
    _goal.reset();
    _isHealing = false;
}

Vec3 MatchPilot::Steer(const Player& player) {
    const Vec3 position = player.Position();
    const bool stalled =
        Distance(std::exchange(_lastPosition, position), position) < kLeastProgress;
    _stalledThoughts = stalled ? _stalledThoughts + 1 : 0;
    // The test for an empty goal must come first, because the next one reads it. Three stalled
    // thoughts in a row keep the goal and the fourth replaces it; one thought with progress starts
    // the count afresh.
    if (!_goal || Distance(*_goal, position) < kGoalReached ||
        _stalledThoughts >= kThoughtsUntilStuck) {
        _stalledThoughts = 0;
        ChooseGoal(player);
    }
    // Corners within 1.5 units are passed over, so the path's start or a corner just reached does
    // not hold the player in place. With no farther corner the way leads straight to the goal.
    for (const Vec3 corner : Navigation::FindPath(position, *_goal).corners) {
        if (IgnoreY(corner - position).Length() > kCornerReached) {
            return corner - position;
        }
    }
    return *_goal - position;
}

// The nearest of a few places at random that are not in the team's colour yet.
void MatchPilot::ChooseGoal(const Player& player) {
    const auto& points = LevelController::Instance()->CurrentLevel()->MovePoints();
    const auto draw = [&] {
        const Vec3 point = points.at(_random.Range(0, static_cast<int>(points.size())))->Position();
        const Vec2 scatter = _random.InsideUnitCircle() * kGoalScatter;
        const Vec3 near = point + Vec3{scatter.x, 0.0F, scatter.y};
        return Navigation::SamplePosition(near, kGoalScatter).value_or(point);
    };
    // Taken without any checks, so that Steer has a goal to read even if all eight candidates
    // below are refused.
    _goal = draw();
    float best = std::numeric_limits<float>::max();
    for (int attempt = 0; attempt < kGoalsConsidered; ++attempt) {
        const Vec3 goal = draw();
        const float distance = Distance(goal, player.Position());
        if (distance > kSightRange && distance < best && !IsOwnPaint(player, goal)) {
            best = distance;
            _goal = goal;
        }
    }
}

bool MatchPilot::WantsToHeal(const Player& player) {
    const float health = player.GetHealth().CurrentHealth() / player.GetHealth().Health();
    // Two thresholds keep it from flickering: healing starts below 0.4 and lasts until 0.9, so a
    // health of 0.6 continues a heal but does not begin one.
    _isHealing = health < (_isHealing ? kHealUntil : kHealBelow);
    // Off the team's paint the state is kept but the answer is no, so the pilot goes on walking
    // and dives once it stands on its own colour.
    return _isHealing && IsOwnPaint(player, player.Position());
}

}  // namespace overcoat::playtest
