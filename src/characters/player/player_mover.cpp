/*
 * Turns the stick input into movement and facing, and holds a lock on the detected target while
 * the aim stick points near it. The move stick steers the facing only while the aim stick is idle
 * and the weapon isn't shooting; the aim stick gives way to a shooting weapon too. Both turn the
 * player through one shared goal rotation, approached a little per call. Falling is applied every
 * frame, apart from the sticks. `Init` has to come first, since both stick methods go through the
 * player.
 */
#include "characters/player/player_mover.h"

#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "characters/targets/aim_math.h"
#include "characters/targets/target_detector.h"
#include "foundation/math/custom_extentions.h"
#include "paint/stream/paint_move_system.h"
#include "platform/core/time.h"
#include "platform/physics/character_controller.h"
#include "weapons/weapon.h"

namespace overcoat {

namespace {

constexpr float kFallSpeed = 68.6F;  ///< Units per second, without acceleration.
/// The cosine of the widest angle between the stick and a target that is still aimed at.
constexpr float kAimDot = 0.7F;

}  // namespace

void PlayerMover::Init(Player& player) {
    _player = player;
}

void PlayerMover::MovePlayer() {
    const PlayerInputData& input = _player->GetInput();
    const Vec3 direction = input.MoveDirection();
    if (!input.IsRotate() && !IsWeaponTurning() && direction != Vec3{}) {
        TurnTowards(direction);
    }
    _links.controller->Move(direction * (_settings.moveSpeed * Time::Delta()));
}

void PlayerMover::RotatePlayer() {
    if (IsWeaponTurning()) {
        return;
    }
    const Vec3 direction = _player->GetInput().RotateDirection();
    // Refreshed before the aim test, so that a lock isn't carried over to a target the detector
    // has dropped.
    UpdateTarget();
    if (TryAimAtTarget(direction)) {
        return;
    }
    StopAming();
    TurnTowards(direction);
    Weapon& weapon = _player->GetWeapon();
    if (weapon.GetAimProperties().rotateUpDown) {
        weapon.SetYAngle(0.0F);
    }
}

void PlayerMover::StopAming() {
    if (!_isAming) {
        return;
    }
    _isAming = false;
    // Forgetting the target isn't final: the next `UpdateTarget` takes it from the detector again.
    // That method calls this one before storing the new target, so that the mark comes off the old
    // one.
    if (_currentTarget) {
        _currentTarget->UndoAsPlayerTarget();
    }
    _currentTarget = nullptr;
    _links.paintMoveSystem->EnableAiming(false);
}

void PlayerMover::RotateCustom(Vec3 direction) {
    Object().SetForward(IgnoreY(direction));
}

void PlayerMover::AddPosition(Vec3 moveVector) {
    if (moveVector != Vec3{}) {
        _links.controller->Move(moveVector);
        TurnTowards(moveVector);
    }
}

void PlayerMover::OnFrame() {
    _links.controller->Move(Vec3::Down() * (kFallSpeed * Time::Delta()));
}

bool PlayerMover::IsWeaponTurning() const {
    const Weapon& weapon = _player->GetWeapon();
    return weapon.IsAnimatingShoot() || weapon.IsAutoShoot();
}

void PlayerMover::UpdateTarget() {
    ITargetable* detected = _player->GetOpponentDetector().Target();
    if (_currentTarget != detected) {
        StopAming();
        _currentTarget = detected;
    }
}

void PlayerMover::StartAming() {
    if (!_isAming) {
        _isAming = true;
        _currentTarget->TergetOfPlayer();
        _links.paintMoveSystem->EnableAiming(true);
    }
}

bool PlayerMover::TryAimAtTarget(Vec3 stickDirection) {
    if (!_currentTarget) {
        return false;
    }
    const Vec3 targetPosition = _currentTarget->GetTargetPosition();
    const Vec3 toTarget = IgnoreY(targetPosition - Object().Position()).Normalized();
    // The dot of two unit directions is the cosine of their angle: a target 30 degrees off gives
    // about 0.87 and is aimed at, one 60 degrees off gives 0.5 and isn't. An idle stick gives 0
    // and fails as well.
    if (Dot(toTarget, stickDirection) <= kAimDot) {
        return false;
    }
    StartAming();
    Weapon& weapon = _player->GetWeapon();
    const AimProperties& aim = weapon.GetAimProperties();
    if (aim.rotateUpDown && _currentTarget->GetTargetType() == TargetType::Enemy) {
        weapon.SetYAngle(AngleCalculator::GetAngle(Object().Position(), targetPosition));
    }
    TurnTowards(aim.autoAim ? toTarget : stickDirection);
    return true;
}

void PlayerMover::TurnTowards(Vec3 direction) {
    // A zero direction has no rotation to look along, so the earlier goal stays and the turn
    // towards it goes on.
    if (direction != Vec3{}) {
        _targetRotation = Quat::LookRotation(direction);
    }
    Object().SetRotation(
        Lerp(Object().Rotation(), _targetRotation, Time::Delta() * _settings.rotateSpeed));
}

}  // namespace overcoat
