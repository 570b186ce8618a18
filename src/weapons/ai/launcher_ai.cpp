/*
 * Steers a launcher's landing distance during the aiming part of `ChargeAI`'s cycle.
 * `OnCycleStart` draws the speed and the goal for the cycle, and `Aim` moves the distance toward
 * that goal each frame. The two subclasses differ only in the `Habits` they pass.
 */
#include "weapons/ai/launcher_ai.h"

#include <limits>

#include "characters/bot/bot.h"
#include "characters/bot/bot_target.h"
#include "foundation/math/custom_extentions.h"
#include "platform/core/time.h"
#include "weapons/launchers/launcher.h"

namespace overcoat {

LauncherAI::LauncherAI(Bot& bot, Launcher& launcher, const Habits& habits)
    : ChargeAI(bot, launcher, WeaponAISettings::kLauncherAimWobble),
      _launcher(launcher),
      _habits(habits) {}

void LauncherAI::OnCycleStart() {
    // Each shot's landing point starts from the nearest distance again.
    _currentDistance = _launcher->MinDistance();
    _aimSpeed = WeaponAISettings::kAimSpeed.Draw();
    if (IsFighting()) {
        _distanceOffset = _habits.enemyDistanceOffset.Draw();
    } else {
        _idleDistance = _habits.idleDistance.Draw();
    }
}

void LauncherAI::Aim() {
    const float goal = IsFighting() ? GetDistanceToEnemy() : _idleDistance;
    // Covers a share of the remaining gap, so it slows near the goal: from 2 toward 10 with a
    // share of 0.1 it goes to 2.8, then 3.52.
    _currentDistance = Lerp(_currentDistance, goal, Time::Delta() * _aimSpeed);
    _launcher->AimWithDistance(_currentDistance);
}

float LauncherAI::GetDistanceToEnemy() const {
    const ITargetable* target = GetBot().GetBotTarget().FightTarget();
    if (target == nullptr) {
        // Without a target the goal equals the current distance, so the landing point stays where
        // it is.
        return _currentDistance;
    }
    const float distance = IgnoreY(target->GetTargetPosition() - GetBot().Position()).Length();
    // With a target at 18, an offset of 4 and a limit of 20, the goal is 20, not 22.
    return std::min(distance + _distanceOffset, _habits.maxFightDistance);
}

BazookaAI::BazookaAI(Bot& bot, Launcher& bazooka)
    : LauncherAI(bot, bazooka,
                 {.idleDistance = {0.5F * bazooka.MaxDistance(), bazooka.MaxDistance()},
                  .enemyDistanceOffset = WeaponAISettings::kBazookaEnemyDistanceOffset,
                  .maxFightDistance = bazooka.MaxDistance()}) {}

// The largest float as limit means that `GetDistanceToEnemy` in effect never caps the goal.
GrenadeGunAI::GrenadeGunAI(Bot& bot, Launcher& grenadeGun)
    : LauncherAI(bot, grenadeGun,
                 {.idleDistance = {grenadeGun.MinDistance(), grenadeGun.MaxDistance()},
                  .enemyDistanceOffset = WeaponAISettings::kGrenadeGunEnemyDistanceOffset,
                  .maxFightDistance = std::numeric_limits<float>::max()}) {}

}  // namespace overcoat
