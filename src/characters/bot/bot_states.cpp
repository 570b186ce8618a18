/*
 * Decides in each update whether a bot runs, fights, heals, crosses a link or is dead. LogicUpdate
 * puts death first and otherwise lets the state's Live do its work and name the next state.
 * Running is the hub to which the others return. Running and healing walk to the move target,
 * fighting picks spots around its enemy, and the link states move the object themselves until they
 * report the crossing as complete. All share the bot and its parts, so a state must set on entry
 * what the previous one left different.
 */
#include "characters/bot/bot_states.h"

#include "characters/bot/agent_controller.h"
#include "characters/bot/bot.h"
#include "characters/bot/bot_rotator.h"
#include "characters/bot/bot_target.h"
#include "characters/look/character_flasher.h"
#include "characters/look/walk_animator.h"
#include "characters/model/character_healt.h"
#include "characters/swimming/bot_swimmer.h"
#include "characters/swimming/swim_scaler.h"
#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/navigation/navigation.h"
#include "weapons/ai/weapon_ai.h"
#include "weapons/weapon.h"

namespace overcoat {

namespace {

constexpr float kFightPositionInterval = 0.5F;  ///< Seconds.
constexpr int kFightPositionScatter = 3;        ///< Units along X and Z.
constexpr float kHealInterval = 0.02F;          ///< Seconds.
constexpr int kHealthPerHeal = 6;
constexpr float kUnderSwimDuration = 0.5F;  ///< Seconds.
constexpr float kJumpDownDuration = 0.2F;   ///< Seconds.
constexpr float kBusyLinkCost = 1000.0F;
constexpr float kOwnLinkCost = -1.0F;

float Scatter() {
    return static_cast<float>(Random::Range(-kFightPositionScatter, kFightPositionScatter));
}

}  // namespace

void BotState::LogicUpdate() {
    // A bot that must die skips Live for this update. Null from Live means to stay.
    if (BotState* next = _bot.MustDie() ? &_states.dead : Live()) {
        _machine.ChangeState(*next);
    }
}

// The destination is sent only when the target changes, so one that moves afterwards is not
// followed. Wandering comes before the comparison, so that a new target it sets is sent in the
// same update.
void BotState::FollowMoveTarget() {
    BotTarget& targets = _bot.GetBotTarget();
    targets.TryUpdateMoveTarget();
    targets.WanderWhenStuck();
    if (targets.HasMoveTarget() && targets.MoveTarget() != _currentMoveTarget) {
        _currentMoveTarget = targets.MoveTarget();
        _bot.GetAgent().SetDestination(_currentMoveTarget.Get()->GetTargetPosition());
    }
}

BotState* BotState::LinkState() const {
    if (_bot.GetAgent().IsOnUnderSwimLink()) {
        return &_states.underSwim;
    }
    return _bot.GetAgent().IsOnJumpDownLink() ? &_states.jumpDown : nullptr;
}

void BotState::Animate() {
    _bot.GetAnimator().Animate(_bot.GetAgent().GetVelocity());
}

// Surface undoes this. Damage is switched off here and must come back on when the dive ends.
void BotState::Dive() {
    _bot.GetScaler().SmoothScaleToZero();
    _bot.GetSwimmer().StartSwim();
    _bot.GetFlasher().DisableFlash();
    _bot.DisableDamage();
}

void BotState::Surface() {
    _bot.GetScaler().SmoothScaleToOne();
    _bot.GetSwimmer().StopSwim();
    _bot.EnableDamage();
}

void BotRunningState::Enter() {
    _bot.GetAgent().SetRunStopDistance();
    _bot.GetWeaponAI().BotStartRun();
    // Forgetting the target makes the next line send its destination again, since a fight has
    // steered the agent elsewhere.
    _currentMoveTarget = {};
    FollowMoveTarget();
    // Drawn once per entry, so the bot keeps one manner of running until it leaves the state.
    _rotateRandomly = Random::Range(0, 2) == 1;
}

BotState* BotRunningState::Live() {
    if (_rotateRandomly && !_bot.GetWeapon().IsShooting()) {
        _bot.GetRotator().RotateRandomly();
    } else {
        _bot.GetRotator().RotateToDirection();
    }
    _bot.GetScaler().TryToScale();
    Animate();
    FollowMoveTarget();
    _bot.GetBotTarget().TryUpdateFightTarget();

    // An enemy goes before links and healing. A link is not lost by this, as the fighting state
    // looks for it too.
    if (_bot.GetBotTarget().HasFightTarget()) {
        return &_states.fighting;
    }
    if (_bot.IsTutorialBot()) {
        return nullptr;
    }
    if (BotState* crossing = LinkState()) {
        return crossing;
    }
    return _bot.GetHealth().IsInjured() && _bot.GetSwimmer().CanSwim() ? &_states.heal : nullptr;
}

void BotFightingState::Enter() {
    _bot.GetAgent().SetFightStopDistance();
    _bot.GetWeaponAI().BotStartFight();
    // A full timer, so that the first update already picks a position.
    _updateFightPositionTime = kFightPositionInterval;
}

void BotFightingState::Exit() {
    _bot.GetWeaponAI().BotStopFight();
}

BotState* BotFightingState::Live() {
    _bot.GetScaler().TryToScale();
    _bot.GetBotTarget().TryUpdateFightTarget();
    const ITargetable* target = _bot.GetBotTarget().FightTarget();
    if (target == nullptr) {
        return &_states.running;
    }
    UpdateFightPosition(*target);
    _bot.GetRotator().SmoothRotateToTarget(*target);
    Animate();

    // Tutorial bots take no links. For others a jump down is accepted as it is, but a fence must
    // be worth it; GetCurrentLink, which throws away from links, is thus reached only at one.
    BotState* crossing = _bot.IsTutorialBot() ? nullptr : LinkState();
    return crossing == &_states.underSwim && !IsFenceWorthPassing(*target) ? nullptr : crossing;
}

void BotFightingState::UpdateFightPosition(const ITargetable& target) {
    _updateFightPositionTime += Time::Delta();
    if (_updateFightPositionTime < kFightPositionInterval) {
        return;
    }
    _updateFightPositionTime = 0.0F;

    const AimProperties& aim = _bot.GetWeapon().GetAimProperties();
    const Vec3 centre = target.GetTargetPosition();
    // Keeps to the bot's side of the enemy. With the enemy at X 0, the bot at X 10 and a drawn
    // distance of 6, it heads for X 6, give or take the scatter.
    const Vec3 away = (_bot.Position() - centre).Normalized();
    const float distance = Random::Range(aim.minFightDistance, aim.maxFightDistance);
    const Vec3 scatter{Scatter(), 0.0F, Scatter()};
    _bot.GetAgent().SetDestination(centre + away * distance + scatter);
}

// Passes when the far side is nearer to the bot than to the enemy. With the bot 3 units from it,
// an enemy 5 units beyond is worth it, while one 2 units beyond is fought across the fence.
bool BotFightingState::IsFenceWorthPassing(const ITargetable& target) const {
    const Vec3 farSide = _bot.GetAgent().GetCurrentLink().end;
    return Distance(farSide, _bot.Position()) < Distance(farSide, target.GetTargetPosition());
}

void BotHealState::Enter() {
    Dive();
    _bot.GetWeaponAI().BotStartHeal();
    _healTime = Time::Now() + kHealInterval;
    // Taken as already sent, so the agent keeps its present course until the target changes.
    _currentMoveTarget = _bot.GetBotTarget().MoveTarget();
}

BotState* BotHealState::Live() {
    _bot.GetScaler().TryToScale();
    _bot.GetSwimmer().Swim();
    FollowMoveTarget();
    // Heals at most once per update. At 60 frames a second the interval of 20 ms ends in every
    // second frame, which gives about 180 health a second.
    if (Time::Now() >= _healTime) {
        _bot.HealCharacter(kHealthPerHeal);
        _healTime = Time::Now() + kHealInterval;
    }
    // When the swimmer can go on no longer, running comes first, even at a link; the running state
    // finds that link itself.
    return _bot.GetSwimmer().CanSwim() ? LinkState() : &_states.running;
}

void BotLinkState::Enter() {
    _bot.GetAgent().SetRunStopDistance();
    // Kept for the whole crossing, because Exit needs the link even if the agent has been moved
    // off it.
    _link = _bot.GetAgent().GetCurrentLink();
    _startPosition = _bot.Position();
    _time = 0.0F;
    // Makes paths over this link dear for other bots while it is in use.
    Navigation::SetLinkCostOverride(_link.linkId, kBusyLinkCost);
}

void BotLinkState::Exit() {
    Navigation::SetLinkCostOverride(_link.linkId, kOwnLinkCost);
}

// Moves the bot by the share of the duration that has passed: with 0.5 seconds and frames of 0.1,
// five steps of a fifth. X and Z go evenly, and `rise` shapes the height. The cap at 1 makes it
// land exactly on the link's end.
BotState* BotLinkState::Cross(float duration, float (*rise)(float)) {
    _time = std::min(_time + Time::Delta() / duration, 1.0F);
    Vec3 position = Lerp(_startPosition, _link.end, _time);
    position.y = Lerp(_startPosition.y, _link.end.y, rise(_time));
    _bot.Object().SetPosition(position);
    if (_time < 1.0F) {
        return nullptr;
    }
    // Only now may the agent go on, since the object stands where the link ends.
    _bot.GetAgent().OnCompleteOffMeshLink();
    return &_states.running;
}

void BotUnderSwimState::Enter() {
    Dive();
    _bot.GetWeaponAI().BotStartUnderSwim();
    BotLinkState::Enter();
}

void BotUnderSwimState::Exit() {
    BotLinkState::Exit();
    Surface();
}

BotState* BotUnderSwimState::Live() {
    _bot.GetScaler().TryToScale();
    _bot.GetSwimmer().Swim();
    // Clamp01 leaves a time from 0 to 1 as it is, so the height changes evenly.
    return Cross(kUnderSwimDuration, Clamp01);
}

BotState* BotJumpDownState::Live() {
    // Falls slowly at first: at half time, about 0.29 of the drop is done.
    return Cross(kJumpDownDuration, FTween::InSine);
}

void BotDeadState::Enter() {
    _bot.CharacterKilled();
    _bot.GetWeaponAI().BotDead();
}

BotState* BotDeadState::Live() {
    // Waits until health is given back from outside; nothing here revives the bot.
    return _bot.GetHealth().HealthIsZero() ? nullptr : &_states.running;
}

}  // namespace overcoat
