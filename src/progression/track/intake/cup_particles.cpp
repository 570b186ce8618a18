/*
 * Animates the cup icons of a gain: they burst outwards, brake to a halt, fly to the target and
 * shrink away. `Shoot` schedules the launch, `ShootDelay` resets every icon, and the physics step
 * then moves the active ones. An icon's `speed` and `lerpTime` tell its phase, while the flags for
 * the sound and the arrival are shared by the whole burst. `Recall` can stop it at any point
 * without raising the arrival event.
 */
#include "progression/track/intake/cup_particles.h"

#include <utility>

#include "foundation/math/tween.h"
#include "foundation/sound/sound_controller.h"
#include "platform/core/time.h"
#include "platform/math/random.h"

namespace overcoat {
namespace {

constexpr float kShootDelay = 0.5F;
constexpr int kLeastSpeed = 140;
constexpr int kSpeedLimit = 220;
constexpr float kBraking = 300.0F;
constexpr float kPopSpeed = 3.5F;
constexpr float kPopOvershoot = 5.0F;
constexpr float kShineStart = -300.0F;
constexpr float kShineEnd = 250.0F;
constexpr float kFlightSpeed = 3.0F;
constexpr float kShrinkFrom = 1.1F;
constexpr float kGoneAt = 1.5F;
constexpr float kArrivalScale = 1.4F;
constexpr float kPitchStep = 0.01F;

}  // namespace

void CupParticles::Shoot() {
    CallAfter(kShootDelay, [this] { ShootDelay(); });
}

void CupParticles::Recall() {
    // Drops a launch that is still waiting out its delay, which would otherwise show the icons
    // again.
    CancelCalls();
    for (const CupPhysic& cup : _cupPhysics) {
        cup.icon->SetActive(false);
    }
}

void CupParticles::OnAttach() {
    for (SceneObject* icon : Object().Children()) {
        const Vec2 direction = Random::InsideUnitCircle().Normalized();
        _cupPhysics.push_back({.icon = icon,
                               .shine = icon->Descendant("Shine"),
                               .trail = icon->Descendant("Trail"),
                               .defaultScale = icon->LocalScale(),
                               .direction = {direction.x, direction.y, 0.0F},
                               .randomRotation = static_cast<float>(Random::Range(-1, 1))});
    }
    Recall();
}

void CupParticles::OnPhysicsStep() {
    for (CupPhysic& cup : _cupPhysics) {
        if (cup.icon->IsActive()) {
            Burst(cup);
            // The exact comparison works because `Burst` clamps the speed to 0. `Burst` still runs
            // during the flight and resets the scale, so `Vanish` must come after it.
            if (cup.speed == 0.0F) {
                Fly(cup);
                Vanish(cup);
            }
        }
    }
}

void CupParticles::ShootDelay() {
    for (CupPhysic& cup : _cupPhysics) {
        cup.icon->SetLocalPosition({});
        cup.icon->SetUniformScale(0.0F);
        cup.icon->SetActive(true);
        cup.speed = static_cast<float>(Random::Range(kLeastSpeed, kSpeedLimit));
        cup.tweenTime = 0.0F;
        cup.lerpTime = 0.0F;
        cup.isGoSmall = false;
    }
    SoundController::Sounds()->PlayCupAppear();
    _pitch = 1.0F;
    _isFinishActionInvoked = false;
    _isFlying = false;
}

void CupParticles::Burst(CupPhysic& cup) const {
    const float step = Time::Delta();
    cup.tweenTime += kPopSpeed * step;
    cup.icon->SetLocalScale(cup.defaultScale * FTween::OutBack(cup.tweenTime, kPopOvershoot));
    cup.icon->SetLocalPosition(cup.icon->LocalPosition() + cup.direction * (cup.speed * step));
    // Starting at 140, an icon stops after about 0.47 seconds, and at 220 after about 0.73, so
    // they set off for the target at different times.
    cup.speed = std::max(cup.speed - kBraking * step, 0.0F);
    cup.icon->Rotate({0.0F, 0.0F, cup.randomRotation * cup.speed * step});
    const float shineX = cup.shine->LocalPosition().x + _shineSpeed;
    cup.shine->SetLocalPosition({shineX > kShineEnd ? kShineStart : shineX, 0.0F, 0.0F});
    cup.trail->SetActive(cup.speed == 0.0F);
}

void CupParticles::Fly(CupPhysic& cup) {
    // Zero marks the first step of the flight, when the start is captured. `ShootDelay` must
    // therefore reset `lerpTime`.
    if (cup.lerpTime == 0.0F) {
        cup.startLerpPosition = cup.icon->Position();
        cup.startLerpRotation = cup.icon->LocalRotation();
        if (!std::exchange(_isFlying, true)) {
            SoundController::Sounds()->PlayCupFly();
        }
    }
    // At 3 per second the target is reached after a third of a second. The count runs on past 1 to
    // time the shrinking.
    cup.lerpTime += kFlightSpeed * Time::Delta();
    cup.icon->SetPosition(Lerp(cup.startLerpPosition, _moveTo->Position(), cup.lerpTime));
    cup.icon->SetLocalRotation(Slerp(cup.startLerpRotation, {}, cup.lerpTime));
    cup.trail->SetRotation(
        Quat::LookRotation(Vec3::Forward(), _moveTo->Position() - cup.startLerpPosition));
    // The first icon to arrive raises the event for the whole burst, while others may still be
    // flying.
    if (cup.lerpTime >= 1.0F && !std::exchange(_isFinishActionInvoked, true)) {
        onCoinFinishFly();
    }
}

void CupParticles::Vanish(CupPhysic& cup) {
    if (cup.lerpTime < kShrinkFrom) {
        return;
    }
    // The factor falls from 1.4 at a `lerpTime` of 1.1 to 0.84 at 1.3, and would be 0.28 at 1.5,
    // where the icon is hidden.
    cup.icon->SetUniformScale(kArrivalScale * Lerp(1.0F, -1.0F, cup.lerpTime - kShrinkFrom));
    if (!std::exchange(cup.isGoSmall, true)) {
        SoundController::Sounds()->PlayCupHide(_pitch);
        // Each further icon to vanish sounds slightly higher: 1.00, 1.01, 1.02.
        _pitch += kPitchStep;
    }
    cup.icon->SetActive(cup.lerpTime < kGoneAt);
}

}  // namespace overcoat
