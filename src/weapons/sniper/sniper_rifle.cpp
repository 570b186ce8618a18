/*
 * Aims and fires a shot that lands at once along the barrel's right axis. `CalculateLine` finds
 * where the shot ends, and both the aiming display and `Fire` use it, so the line shown follows
 * the same rule as the shot. `_charge` carries the state between the calls: `StartAim` clears it,
 * the aiming methods raise it, and it sets the line's width and the damage.
 */
#include "weapons/sniper/sniper_rifle.h"

#include "characters/model/character.h"
#include "characters/targets/aim_math.h"
#include "foundation/sound/sound_controller.h"
#include "match/cameras/camera_shake.h"
#include "platform/physics/physics.h"
#include "weapons/aim/weapon_aim.h"
#include "weapons/hits/collision_controller.h"
#include "weapons/sniper/sniper_riffle_splash.h"
#include "weapons/weapon_rotator.h"

namespace overcoat {
namespace {

/// The line ends this far inside a wall, so that the shot touches it.
constexpr float kBite = 0.1F;

}  // namespace

SniperRifle::SniperRifle(Parts parts, const Settings& settings, SceneObject& model)
    : ChargeWeapon(WeaponType::SniperRifle, std::move(parts), settings.cycle, {model}),
      _settings(settings) {}

void SniperRifle::SetYAngle(float angle) {
    GetWeaponRotator().LerpToRotation(angle);
}

void SniperRifle::StartAim() {
    ChargeWeapon::StartAim();
    // Forgets the target of the previous shot before a new aim begins.
    SetLastHit(nullptr);
    _charge = 0.0F;
    ShowLine();
}

void SniperRifle::Aim(Vec2 /*aimOffset*/) {
    if (IsRecharged()) {
        // Set before the line is drawn, so that this frame already shows the charged width. During
        // a recharge the charge stays as it was.
        _charge = kAimedCharge;
    }
    if (_isShooting) {
        ShowLine();
    }
}

void SniperRifle::Fire() {
    const SniperRifleBullet::Line line = CalculateLine();
    SniperRiffleSplash::Instance()->PlayShootSplash(
        Owner().GetTeam(), line.start, -Barrel().Forward(), Distance(line.start, line.end));
    _settings.bullet.Shoot(Owner(), Barrel(), line, _settings.charge.Damage(Damage(), _charge));
    if (IsPlayerOwned()) {
        CameraShake::Shake()->ShakeSmall();
    }
    if (IsHeard()) {
        SoundController::Sounds()->PlayPlayerSniperShootSound();
    }
}

void SniperRifle::AimForward() {
    // A tap can fire without the stick's `Aim`, so the charge is set here too.
    _charge = kAimedCharge;
    SetYAngle(0.0F);
}

void SniperRifle::AimAtTapTarget(Vec3 target, float progress) {
    _charge = kAimedCharge;
    SetYAngle(AngleCalculator::GetAngle(Owner().Position(), target) * progress);
}

SniperRifleBullet::Line SniperRifle::CalculateLine() const {
    const Ray ray{Barrel().Position(), Barrel().Right()};
    const auto hit = Physics::Raycast(ray.origin, ray.direction, _settings.maxDistance,
                                      CollisionController::SurfaceLayers());
    // A wall at 7.5 gives a length of 7.6; with nothing in the way the line runs the full
    // `maxDistance`.
    const float length = hit ? hit->distance + kBite : _settings.maxDistance;
    return {ray.origin, ray.PointAt(length), _settings.charge.Radius(_charge)};
}

void SniperRifle::ShowLine() const {
    if (const AimDisplay* display = Display()) {
        const SniperRifleBullet::Line line = CalculateLine();
        display->SetCanShoot(IsRecharged());
        display->SetLineStartWidth(line.width);
        display->ShowLine({line.start, line.end});
    }
}

}  // namespace overcoat
