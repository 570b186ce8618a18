#pragma once

#include "weapons/automatic/gun_animators.h"
#include "weapons/hold_weapon.h"
#include "weapons/muzzle_splashes.h"
#include "weapons/projectiles/ballistic_bullet.h"
#include "weapons/projectiles/projectile_container.h"

namespace overcoat {

/// Fires ballistic bullets at a fixed interval while its trigger is held.
class AutomaticGun : public HoldWeapon {
public:
    struct Settings {
        float frequency = 0.1F;       ///< Seconds between bullets.
        float directionRange = 0.0F;  ///< The sideways spread, for each unit forward.
        float flashFrequency = 0.1F;  ///< Seconds between muzzle splashes.
        Ballistics ballistics;
        FiringPose::Settings pose;
        CONTENT_FIELDS(frequency, directionRange, flashFrequency, ballistics, pose)
        void Check(const ContentNode& node) const;
    };

    struct Links {
        Ref<SceneObject> model;
        MuzzleSplashes splashes;
    };

    void SetOwner(Character& owner) override;
    /// Also recalls every bullet in flight.
    void DeactivateWeapon() override;
    void DestroyBulletPool() override { _pool.GiveBack(); }
    void StartShoot() override;

protected:
    /// How a kind of gun fires.
    struct Build {
        float elevation;  ///< Of each launch, in degrees.
        Vec3 kick;        ///< The way that a kick moves the model, in its parent's axes.
    };

    AutomaticGun(WeaponType type, Parts parts, const Settings& settings, Links links, Build build);

    void OnActiveFrame() override;
    FiringPose& Pose() { return _pose; }
    const Settings& GetSettings() const { return _settings; }

private:
    void TryToShoot();
    void Shoot();

    Settings _settings;
    float _elevation;
    MuzzleSplashes _splashes;
    FiringPose _pose;
    LentPool _pool;
    float _shootTime = 0.0F;
    float _flashTime = 0.0F;
};

/// Flat and accurate.
class AutomaticRifle final : public AutomaticGun {
public:
    AutomaticRifle(Parts parts, const Settings& settings, Links links);

    /// Also paces the kicks to the shots.
    void SetStats(const IWeaponStats& stats) override;
    void StartShoot() override;
    void StopShoot() override;
};

/// Sprays in a high arc from its spinning barrels. A bot's is silent. Its model sits in a node
/// whose X axis points ahead.
class MachineGun final : public AutomaticGun {
public:
    MachineGun(Parts parts, const Settings& settings, Links links, Rotor rotor);

    void DeactivateWeapon() override;
    void StartShoot() override;
    void StopShoot() override;

private:
    void OnActiveFrame() override;

    Rotor _rotor;
};

}  // namespace overcoat
