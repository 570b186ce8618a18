/*
 * Keeps a bot's two targets: one to walk to, handed out by the AI controller, and one to fight,
 * searched for within the weapon's aim limits. `Init` has to come first, because the updates read
 * position, team and weapon through the reference it stores. The two enable switches gate only
 * replacement, so a target chosen earlier stays readable after its switch goes off.
 */
#include "characters/bot/bot_target.h"

#include "characters/bot/bot.h"
#include "characters/bot/bot_ai_controller.h"
#include "characters/targets/target_controller.h"
#include "platform/core/time.h"
#include "weapons/weapon.h"

namespace overcoat {

namespace {

constexpr float kMinMoveDistance = 15.0F;     ///< A move target this near counts as reached.
constexpr float kFightTargetInterval = 0.5F;  ///< Seconds.
/// A bot that stays within this distance for this many seconds is stuck.
constexpr float kStuckDistance = 2.0F;
constexpr float kStuckSeconds = 2.5F;

}  // namespace

void BotTarget::Init(Bot& bot) {
    _bot = bot;
}

void BotTarget::TryUpdateMoveTarget() {
    if (!HasMoveTarget()) {
        ForceUpdateMoveTarget();
    }
    // Checked again after a first choice, so a new goal nearer than 15 units is swapped at once.
    // There is no loop: the second choice stands even if it is near too.
    if (HasMoveTarget() &&
        Distance(_bot->Position(), _moveTarget.Get()->GetTargetPosition()) < kMinMoveDistance) {
        ForceUpdateMoveTarget();
    }
}

void BotTarget::ForceUpdateMoveTarget() {
    if (_enableMoveTarget) {
        _moveTarget = BotAiController::Instance()->GetNewTarget(_bot->GetTeam());
    }
}

void BotTarget::WanderWhenStuck() {
    // Distance is measured from a fixed anchor, not from the last frame, so slow movement still
    // counts once it adds up to more than 2 units.
    if (Distance(_bot->Position(), _restPosition) > kStuckDistance) {
        _restPosition = _bot->Position();
        _restTime = 0.0F;
    }
    _restTime += Time::Delta();
    if (_enableMoveTarget && _restTime >= kStuckSeconds) {
        _restTime = 0.0F;
        _moveTarget = BotAiController::Instance()->GetRandomPointTarget();
    }
}

void BotTarget::TryUpdateFightTarget() {
    if (!_enableFightTarget) {
        return;
    }
    if (_fightTarget && !_fightTarget->CanBeTargetForTeam(_bot->GetTeam())) {
        _fightTarget = nullptr;
    }
    _fightTargetUpdateTime += Time::Delta();
    if (_fightTargetUpdateTime >= kFightTargetInterval) {
        _fightTargetUpdateTime = 0.0F;
        _fightTarget = GetFightTarget();
    }
}

void BotTarget::ForgetTargets() {
    _moveTarget = {};
    _fightTarget = nullptr;
}

ITargetable* BotTarget::GetFightTarget() const {
    const AimProperties& aim = _bot->GetWeapon().GetAimProperties();
    return TargetController::TryGetTarget(_bot->Position(), aim.detectDistance, aim.minYOffset,
                                          aim.maxYOffset, _bot->GetTeam(), _bot->GetForward());
}

}  // namespace overcoat
