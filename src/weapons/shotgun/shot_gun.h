#pragma once

#include "weapons/charge_weapon.h"
#include "weapons/muzzle_splashes.h"
#include "weapons/projectiles/ballistic_bullet.h"
#include "weapons/projectiles/projectile_container.h"

namespace overcoat {

/// Throws a fan of pellets, each of which carries the gun's whole damage.
class ShotGun final : public ChargeWeapon {
public:
    struct Settings {
        Cycle cycle;
        int bulletsPerShoot = 1;
        float shootRadius = 1.0F;  ///< The fan's width, one unit in front of the barrel.
        Ballistics ballistics;     ///< Its distance is also how far a tap looks.
        float dropSpeedRandom = 0.0F;
        CONTENT_FIELDS(cycle, bulletsPerShoot, shootRadius, ballistics, dropSpeedRandom)
    };

    ShotGun(Parts parts, const Settings& settings, SceneObject& model, MuzzleSplashes splashes);

    void SetOwner(Character& owner) override;
    void DestroyBulletPool() override { _pool.GiveBack(); }
    void SetYAngle(float angle) override;
    void StartAim() override;
    void Aim(Vec2 aimOffset) override;

private:
    void Fire() override;
    float TapRange() const override { return _settings.ballistics.distance; }
    void AimForward() override { SetYAngle(0.0F); }
    void AimAtTapTarget(Vec3 target, float progress) override;
    float TurnShare(Vec3 target) const override;
    void ShootOne(Vec3 heading);

    Settings _settings;
    MuzzleSplashes _splashes;
    LentPool _pool{WeaponType::ShotGun};
};

}  // namespace overcoat
