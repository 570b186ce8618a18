/*
 * Turns the bot's body towards an enemy, its walking direction or a swaying course, and pitches
 * weapons that can aim up and down. Each call does one frame's share of the turn, so the states
 * must call it every frame.
 */
#include "characters/bot/bot_rotator.h"

#include "characters/bot/agent_controller.h"
#include "characters/bot/bot.h"
#include "characters/targets/aim_math.h"
#include "foundation/math/custom_extentions.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "weapons/weapon.h"

namespace overcoat {

namespace {

// Shares of the remaining turn, per second.
constexpr float kToEnemyRotateSpeed = 10.0F;
constexpr float kToDirectionRotateSpeed = 13.0F;
/// The cosine of the widest angle to an enemy whose height the weapon still follows.
constexpr float kPitchDot = 0.7F;

void TurnTowards(SceneObject& bot, Vec3 direction, float speed) {
    // Flattened, so that the bot stays upright on slopes and below higher targets.
    const Quat goal = Quat::LookRotation(IgnoreY(direction));
    // At speed 10 and 60 frames a second, a sixth of the remaining turn is made per frame: fast at
    // first, then slower.
    bot.SetRotation(Lerp(bot.Rotation(), goal, Time::Delta() * speed));
}

}  // namespace

void BotRotator::Init(Bot& bot) {
    _bot = bot;
    _botRandomRotator.Init();
}

void BotRotator::UpdateToTargetOffset(float offset) {
    _toTargetOffset = {Random::Range(-offset, offset), 0.0F, Random::Range(-offset, offset)};
}

void BotRotator::SmoothRotateToTarget(const ITargetable& target) {
    Weapon& weapon = _bot->GetWeapon();
    // A running shot animation holds both heading and pitch.
    if (weapon.IsAnimatingShoot()) {
        return;
    }
    const Vec3 way = target.GetTargetPosition() - _bot->Position();
    // The offset shifts the heading only; the pitch below is taken from the target's true
    // position.
    TurnTowards(_bot->Object(), way + _toTargetOffset, kToEnemyRotateSpeed);

    if (!weapon.GetAimProperties().rotateUpDown) {
        return;
    }
    if (target.GetTargetType() != TargetType::Enemy) {
        // Towers and turrets are shot at with a level weapon.
        weapon.SetYAngle(0.0F);
    } else if (Dot(way.Normalized(), _bot->GetForward()) > kPitchDot) {
        // Beyond about 45 degrees off the enemy, the weapon keeps its last pitch until the body
        // has turned.
        weapon.SetYAngle(AngleCalculator::GetAngle(_bot->Position(), target.GetTargetPosition()));
    }
}

void BotRotator::RotateToDirection() {
    Weapon& weapon = _bot->GetWeapon();
    if (weapon.IsAnimatingShoot()) {
        return;
    }
    if (weapon.GetAimProperties().rotateUpDown) {
        weapon.SetYAngle(0.0F);
    }
    TurnTowards(_bot->Object(), _bot->GetAgent().GetVelocity(), kToDirectionRotateSpeed);
}

// Checks no shot animation and leaves the pitch alone; the running state calls it only while the
// weapon is not shooting.
void BotRotator::RotateRandomly() {
    _botRandomRotator.RotateRandomly(_bot->Object(), _bot->GetAgent().GetVelocity());
}

}  // namespace overcoat
