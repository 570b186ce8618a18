/*
 * Fires a fan of ballistic pellets and pitches the gun toward a tapped target. `SetOwner` borrows
 * the pool that `ShootOne` draws on, so it must run before the first shot; `DestroyBulletPool`
 * gives the pool back. `Fire` spreads the headings and `ShootOne` adds the rotator's pitch, so a
 * shot leaves at the angle that the easing has reached by then.
 */
#include "weapons/shotgun/shot_gun.h"

#include "characters/model/character.h"
#include "characters/targets/aim_math.h"
#include "foundation/sound/sound_controller.h"
#include "match/cameras/camera_shake.h"
#include "platform/math/random.h"
#include "weapons/aim/weapon_aim.h"
#include "weapons/weapon_rotator.h"

namespace overcoat {
namespace {

constexpr float kElevation = 3.0F;  ///< Degrees above the gun's pitch.
constexpr float kJitter = 0.35F;    ///< Of the step from one pellet to the next.

}  // namespace

ShotGun::ShotGun(Parts parts, const Settings& settings, SceneObject& model, MuzzleSplashes splashes)
    : ChargeWeapon(WeaponType::ShotGun, std::move(parts), settings.cycle, {model}),
      _settings(settings),
      _splashes(std::move(splashes)) {}

void ShotGun::SetOwner(Character& owner) {
    ChargeWeapon::SetOwner(owner);
    _pool.Borrow();
    _splashes.SetTeam(owner.GetTeam());
}

void ShotGun::SetYAngle(float angle) {
    GetWeaponRotator().LerpToRotation(angle);
}

void ShotGun::StartAim() {
    ChargeWeapon::StartAim();
    Aim({});
}

void ShotGun::Aim(Vec2 /*aimOffset*/) {
    if (const AimDisplay* display = Display(); display != nullptr && _isShooting) {
        display->ShowFan(Owner().Position(), Owner().GetForward());
    }
}

// The fan starts at its left edge and ends one step short of its right one.
void ShotGun::Fire() {
    const float width = _settings.shootRadius;
    for (int pellet = 0; pellet < _settings.bulletsPerShoot; ++pellet) {
        const float step = width / static_cast<float>(_settings.bulletsPerShoot);
        // With a width of 1 and 4 pellets the step is 0.25, and without jitter the sideways
        // offsets are -0.5, -0.25, 0 and 0.25. Jitter moves a pellet by at most 0.35 of a step, so
        // neighbours stay at least 0.3 of a step apart and never swap places.
        const float place = static_cast<float>(pellet) + Random::Range(-kJitter, kJitter);
        ShootOne(Barrel().Forward() + Barrel().Right() * (step * place - width / 2.0F));
    }
    if (IsPlayerOwned()) {
        CameraShake::Shake()->ShakeMedium();
    }
    if (IsHeard()) {
        SoundController::Sounds()->PlayShotGunShootSound(IsPlayerOwned(), Object().Position());
    }
    _splashes.PlayRandom();
}

void ShotGun::AimAtTapTarget(Vec3 target, float progress) {
    // The target pitch itself grows with `progress`: for a target at 30 degrees, half way through
    // asks for 15, and the rotator eases toward that.
    SetYAngle(AngleCalculator::GetAngle(Owner().Position(), target) * progress);
}

// No time for a target straight ahead, and all of it for one straight behind.
float ShotGun::TurnShare(Vec3 target) const {
    // The dot product of 1 to -1 becomes a share of 0 to 1; a target square to the side gives 0.5.
    return (1.0F - Dot(Owner().GetForward(), (target - Owner().Position()).Normalized())) / 2.0F;
}

void ShotGun::ShootOne(Vec3 heading) {
    const Ballistics& ballistics = _settings.ballistics;
    const float elevation = GetWeaponRotator().Angle() + kElevation;
    const Vec3 velocity = Ballistics::Velocity(heading, elevation, ballistics.DrawSpeed());
    // Drawn anew for each pellet, so that pellets of one shot fall at different rates.
    const float scatter = Random::Range(-_settings.dropSpeedRandom, _settings.dropSpeedRandom);
    _pool->Request<BallisticBullet>(Owner()).Launch({Barrel().Position(), velocity,
                                                     ballistics.dropSpeed + scatter,
                                                     ballistics.flySpeed, Damage()});
}

}  // namespace overcoat
