/*
 * Raises and droops a turret's gun and turns it after its target. Tilting runs from `Rising` to
 * `Up` or from `Drooping` to `Down`, one step a frame, and following can begin only at `Up`. The
 * tilt goes to `_upTransform` and the turn to the component's own object, so neither overwrites
 * the other.
 */
#include "match/turrets/turret_rotator.h"

#include "match/turrets/turret.h"
#include "match/turrets/turret_target_detector.h"
#include "platform/core/time.h"

namespace overcoat {
namespace {

constexpr float kDroopAngle = 50.0F;
constexpr float kActivateDuration = 0.5F;  ///< Seconds.
constexpr float kTurnRate = 15.0F;         ///< The share of the way covered in a second.
/// Brings the gun's -X round to where a look rotation puts +Z.
constexpr float kGunYaw = 90.0F;

}  // namespace

void TurretRotator::Init(Turret& turret) {
    _turret = turret;
}

void TurretRotator::Activate() {
    StartTilt(Tilt::Rising);
}

void TurretRotator::Deactivate() {
    StartTilt(Tilt::Drooping);
}

void TurretRotator::ForceActivate() {
    _tilt = Tilt::Up;
    SetAngle(0.0F);
}

void TurretRotator::ForceDeactivate() {
    _tilt = Tilt::Down;
    SetAngle(kDroopAngle);
    Object().SetLocalRotation({});
}

void TurretRotator::ActivateFollow() {
    // A request made during a tilt is dropped, not kept for later.
    if (_tilt == Tilt::Up) {
        _target = _turret->TargetDetector().Target();
        _isActiveFollow = true;
    }
}

void TurretRotator::DeactivateFollow() {
    _target = nullptr;
    _isActiveFollow = false;
}

void TurretRotator::OnFrame() {
    if (_isActiveFollow && _target) {
        TurnToTarget();
    }
    if (_tilt == Tilt::Rising) {
        StepTilt(0.0F, Tilt::Up);
    } else if (_tilt == Tilt::Drooping) {
        StepTilt(kDroopAngle, Tilt::Down);
    }
}

void TurretRotator::TurnToTarget() {
    Vec3 direction = _target->GetTargetPosition() - Object().Position();
    // Flattened, so that a higher or lower target doesn't pitch the gun.
    direction.y = 0.0F;
    const Quat wanted = Quat::LookRotation(direction) * Quat::Euler(0.0F, kGunYaw, 0.0F);
    // Covers a share of what is left, so it slows near the end: a frame of 0.02 s covers 0.3 of
    // it.
    Object().SetRotation(Lerp(Object().Rotation(), wanted, Time::Delta() * kTurnRate));
}

void TurretRotator::StartTilt(Tilt tilt) {
    _tilt = tilt;
    // Starting from the present angle avoids a jump when a tilt is reversed midway: from 25 it
    // droops to 50, still in half a second.
    _startAngle = _angle;
    _time = 0.0F;
}

void TurretRotator::StepTilt(float endAngle, Tilt end) {
    _time = std::min(_time + Time::Delta() / kActivateDuration, 1.0F);
    SetAngle(Lerp(_startAngle, endAngle, _time));
    if (_time == 1.0F) {
        _tilt = end;
    }
}

void TurretRotator::SetAngle(float degrees) {
    _angle = degrees;
    _upTransform->SetLocalEulerAngles({0.0F, 0.0F, degrees});
}

}  // namespace overcoat
