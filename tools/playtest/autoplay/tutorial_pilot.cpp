/*
 * Works out an intent from the tutorial's current step and the player's position alone, keeping
 * nothing between calls. The player runs along the course towards falling x, and stops to shoot
 * once the step's target is in range. Near the fence it dives while it runs.
 */
#include "playtest/autoplay/tutorial_pilot.h"

#include "characters/bot/bot.h"
#include "characters/player/player.h"
#include "characters/roster/characters_controller.h"
#include "characters/swimming/swim_wall.h"
#include "foundation/math/custom_extentions.h"
#include "match/towers/tower_spawner.h"
#include "match/turrets/turret_spawner.h"
#include "match/tutorial/tutorial_controller.h"
#include "playtest/scene_lookup.h"

namespace overcoat::playtest {
namespace {

// World units.
constexpr float kShootingRange = 5.0F;  ///< Within the pistol's stream.
constexpr float kLookAhead = 6.0F;
constexpr float kDiveDistance = 9.0F;  ///< Before the fence.
constexpr float kFenceCleared = 3.0F;
constexpr float kTurretBerth = 5.0F;

/// Follows the middle of the course, with a bow round the turret.
Vec3 AlongCourse(Vec3 position, float middle, Vec3 turret) {
    // Since the run goes towards falling x, the bow starts 10 units before the turret and ends 2.5
    // units past it.
    const bool nearTurret =
        position.x > turret.x - kTurretBerth / 2.0F && position.x < turret.x + 2.0F * kTurretBerth;
    // The z part is the distance back to the wanted line, so drift corrects itself: with the line
    // at 0 and the player at z = 2, the direction is (-6, 0, -2).
    return {-kLookAhead, 0.0F, middle + (nearTurret ? kTurretBerth : 0.0F) - position.z};
}

/// What the current step is about; null while there is only running to do.
const ITargetable* CurrentTarget(TutorialController::Step step, const Turret& turret) {
    using Step = TutorialController::Step;
    const auto& bots = InScene<CharactersController>().CurrentBots();
    switch (step) {
        case Step::Fight:
            return bots.front().Get();
        case Step::FillTurret:
            return &turret;
        case Step::FillTower:
            return InScene<TowerSpawner>().CurentTowers().at(0).Get();
        default:
            return nullptr;
    }
}

}  // namespace

Intent TutorialPilot::Think(const Player& player) {
    const TutorialController& tutorial = InScene<TutorialController>();
    const Turret& turret = *InScene<TurretSpawner>().CurrentTurrets().at(0);
    const Vec3 fence = tutorial.Object().FindAllInChildren<SwimWall>().at(0)->Object().Position();
    const Vec3 position = player.Position();

    if (const ITargetable* target = CurrentTarget(tutorial.CurrentStep(), turret)) {
        const Vec3 way = IgnoreY(target->GetTargetPosition() - position);
        if (way.Length() < kShootingRange) {
            // Move stays zero, so the player stands still while shooting. A target out of range is
            // approached along the course, not directly.
            return {.aim = way};
        }
    }
    const Vec3 move = AlongCourse(position, fence.z, turret.Position());
    // Positive before the fence and negative behind it: the dive lasts from 9 units ahead to 3
    // units past.
    const float toFence = position.x - fence.x;
    return {.move = move, .dive = toFence < kDiveDistance && toFence > -kFenceCleared};
}

}  // namespace overcoat::playtest
