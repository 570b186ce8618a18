/*
 * Makes a running bot weave: a sine wave swings its heading around the direction of travel, while
 * the wave's width, pace and centre each drift towards random goals.
 */
#include "characters/bot/bot_random_rotator.h"

#include "foundation/math/custom_extentions.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

namespace {

constexpr float kRotateSpeed = 19.08F;  ///< The share of the remaining turn, per second.

}  // namespace

void BotRandomRotator::Init() {
    _phase = Random::Value();
}

void BotRandomRotator::RotateRandomly(SceneObject& bot, Vec3 velocity) {
    _phase += Time::Delta() * _angleSinSpeed.value;
    // Drops the small overshoot; the sine is near zero here, so the sway hardly jumps.
    if (_phase >= 2.0F * kPi) {
        _phase = 0.0F;
    }
    _angle.Step();
    _angleSinSpeed.Step();
    _angleOffset.Step();

    // A sine of 0.5, an angle of 20 and an offset of -4 give 6 degrees.
    const float sway = std::sin(_phase) * _angle.value + _angleOffset.value;
    const Quat goal = Quat::LookRotation(Quat::AngleAxis(sway, Vec3::Up()) * IgnoreY(velocity));
    bot.SetRotation(Lerp(bot.Rotation(), goal, Time::Delta() * kRotateSpeed));
}

void BotRandomRotator::Drift::Step() {
    // At 60 frames a second this closes a sixtieth of the gap per frame, so the value trails its
    // goal smoothly.
    value = Lerp(value, goal, Time::Delta());
    countdown -= Time::Delta();
    if (countdown <= 0.0F) {
        countdown = interval;
        goal = Random::Range(min, max);
    }
}

}  // namespace overcoat
