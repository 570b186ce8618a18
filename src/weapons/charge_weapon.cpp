/*
 * Runs the cycle of aiming, firing and recoil that charged weapons share, leaving the aim and the
 * projectile to virtual methods. A drag reaches `StartAim`, `Aim` and `Shoot` through the input
 * handler. A tap enters at `TryShootNearest` and, if there is a target, spends some frames in
 * `ShootAuto` before it ends in the same `Shoot`. `OnActiveFrame` moves both the turn and the
 * recoil forward, guided by the flags `_isAutoShoot` and `_isAnimatingShoot`.
 */
#include "weapons/charge_weapon.h"

#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "characters/player/player_mover.h"
#include "characters/targets/target_controller.h"
#include "foundation/math/tween.h"
#include "match/cameras/camera_viewport.h"
#include "weapons/ai/charge_ai.h"
#include "weapons/aim/weapon_aim.h"
#include "weapons/input/weapon_input_handler.h"
#include "weapons/timing.h"
#include "weapons/weapon_recharge.h"
#include "weapons/weapon_rotator.h"

namespace overcoat {

namespace {

class ChargeInputHandler final : public IWeaponInputHandler {
public:
    explicit ChargeInputHandler(ChargeWeapon& weapon) : _weapon(weapon) {}

    void OnStartDrag() override { _weapon->StartAim(); }
    void OnDrag(Vec2 offset) override { _weapon->Aim(offset); }
    void OnStopDrag() override { _weapon->Shoot(); }

private:
    Ref<ChargeWeapon> _weapon;
};

}  // namespace

// The rest position is read from `_recoil`, not from the moved-from parameter, so `_recoil` must
// stay declared before `_defaultPosition`.
ChargeWeapon::ChargeWeapon(WeaponType type, Parts parts, const Cycle& cycle, Recoil recoil)
    : Weapon(type, std::move(parts)),
      _cycle(cycle),
      _recoil(std::move(recoil)),
      _defaultPosition(_recoil.pushed->LocalPosition()) {}

void ChargeWeapon::SetOwner(Character& owner) {
    Weapon::SetOwner(owner);
    // Taps are wired up for a player only.
    if (owner.IsPlayer()) {
        dynamic_cast<Player&>(owner).GetInput().OnClickFight(
            [weapon = Ref<ChargeWeapon>(this)] { weapon->TryShootNearest(); });
    }
    owner.GetWeaponRecharge().SetRechargeDuration(_cycle.rechargeDuration);
}

void ChargeWeapon::DeactivateWeapon() {
    Weapon::DeactivateWeapon();
    StopAim();
    // A recoil that is cut short must not hold the owner's turning back later.
    _isAnimatingShoot = false;
    _recoil.pushed->SetLocalPosition(_defaultPosition);
    GetWeaponRotator().SetAngle(0.0F);
}

// Leaves a running recoil alone; `DeactivateWeapon` ends that separately.
void ChargeWeapon::StopAim() {
    HideAim();
    SetLastHit(nullptr);
    _isShooting = false;
    _isAutoShoot = false;
}

void ChargeWeapon::Shoot() {
    // Aiming ends even when the weapon has not recharged and no shot follows.
    HideAim();
    _isShooting = false;
    if (!IsRecharged()) {
        return;
    }
    Owner().GetWeaponRecharge().OnShoot();
    GetWeaponRotator().SetShootAngle();
    _isAnimatingShoot = true;
    _recoilProgress = 0.0F;
    Fire();
}

// Without a target the shot is fired within this call. With one, only the turn is set up here, and
// a further tap before the shot starts the turn afresh.
void ChargeWeapon::TryShootNearest() {
    if (!IsActivated() || !IsRecharged()) {
        return;
    }
    const Character& owner = Owner();
    const ITargetable* target = TargetController::TryGetTargetForAutoShoot(
        owner.Position(), owner.GetForward(), TapRange(), GetAimProperties().minYOffset,
        GetAimProperties().maxYOffset, owner.GetTeam());
    _isAutoShoot = true;
    if (target == nullptr) {
        AimForward();
        FinishAutoShoot();
        return;
    }
    // The position is copied, so the turn does not depend on the target still being there in later
    // frames.
    _autoShootPosition = target->GetTargetPosition();
    _autoShootDuration = _cycle.autoShootDuration * TurnShare(_autoShootPosition);
    _autoShootProgress = 0.0F;
}

bool ChargeWeapon::IsRecharged() const {
    return Owner().GetWeaponRecharge().IsRecharged();
}

bool ChargeWeapon::IsHeard() const {
    return IsPlayerOwned() || CameraViewport::Main()->IsPointInViewport(Object().Position());
}

const AimDisplay* ChargeWeapon::Display() const {
    return IsPlayerOwned() ? &WeaponAim::Instance()->DisplayOf(Type()) : nullptr;
}

void ChargeWeapon::HideAim() const {
    if (const AimDisplay* display = Display()) {
        display->Hide();
    }
}

// The turn runs before the recoil, so a shot that ends the turn begins its recoil in the same
// frame. The gun swings back to rest only when it is neither aiming nor recoiling.
void ChargeWeapon::OnActiveFrame() {
    UpdateAI();
    if (_isAutoShoot) {
        ShootAuto();
    }
    if (_isAnimatingShoot) {
        AnimateRecoil();
    }
    if (!_isShooting && !_isAnimatingShoot) {
        GetWeaponRotator().RotateToDefault();
    }
}

std::unique_ptr<IWeaponInputHandler> ChargeWeapon::MakeInputHandler() {
    return std::make_unique<ChargeInputHandler>(*this);
}

std::unique_ptr<WeaponAI> ChargeWeapon::MakeAI(Bot& bot) {
    return std::make_unique<ChargeAI>(bot, *this);
}

void ChargeWeapon::ShootAuto() {
    const bool isTurned = AdvanceProgress(_autoShootProgress, _autoShootDuration);
    // The owner must be a `Player`, as this cast throws `std::bad_cast` for anyone else.
    auto& player = dynamic_cast<Player&>(Owner());
    // Worked out anew each frame, because the player may move during the turn.
    const Vec3 toTarget = (_autoShootPosition - player.Position()).Normalized();
    player.GetMover().RotateCustom(Lerp(player.GetForward(), toTarget, _autoShootProgress));
    AimAtTapTarget(_autoShootPosition, _autoShootProgress);
    if (isTurned) {
        FinishAutoShoot();
    }
}

void ChargeWeapon::FinishAutoShoot() {
    // `_isAutoShoot` is cleared only after `Shoot`, so it still reads true while `Fire` runs. It
    // is cleared even if `Shoot` returned without firing.
    Shoot();
    _isAutoShoot = false;
}

void ChargeWeapon::AnimateRecoil() {
    _isAnimatingShoot = !AdvanceProgress(_recoilProgress, _cycle.afterShootDelay);
    GetWeaponRotator().AnimateShoot(_recoil.kickRate * _recoilProgress, _recoil.kickAngle);
    const float push = FTween::JumpSine(_recoil.pushRate * _recoilProgress);
    _recoil.pushed->SetLocalPosition(_defaultPosition + _cycle.recoilOffset * push);
}

}  // namespace overcoat
