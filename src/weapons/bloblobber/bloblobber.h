#pragma once

#include "weapons/hold_weapon.h"
#include "weapons/muzzle_splashes.h"
#include "weapons/projectiles/projectile_container.h"

namespace overcoat {

/// Lobs bouncing blobs, which fly on when their shooter dies.
class Bloblobber final : public HoldWeapon {
public:
    struct Settings {
        float shootFrequency = 0.4F;  ///< Seconds between blobs.
        float shootForce = 0.0F;
        float forceRange = 0.0F;              ///< How much more or less.
        float directionRange = 0.0F;          ///< The spread on each axis, for each unit forward.
        Vec3 shootPosition;                   ///< Where the gun is at the peak of its kick.
        float shootRotation = 0.0F;           ///< The degrees by which the owner leans then.
        float positionChangeDuration = 0.3F;  ///< The seconds of a kick.
        float rechargeDuration = 0.0F;  ///< The owner's cool-down, in seconds; nothing starts it.
        CONTENT_FIELDS(shootFrequency, shootForce, forceRange, directionRange, shootPosition,
                       shootRotation, positionChangeDuration, rechargeDuration)
    };

    Bloblobber(Parts parts, const Settings& settings, SceneObject& model, MuzzleSplashes splash);

    void SetOwner(Character& owner) override;
    void DeactivateWeapon() override;
    void DestroyBulletPool() override { _pool.GiveBack(); }
    void StartShoot() override;

private:
    void OnActiveFrame() override;
    void ShootOne();
    void ShowKick() const;

    Settings _settings;
    Ref<SceneObject> _model;
    MuzzleSplashes _splash;
    LentPool _pool{WeaponType::Bloblobber};
    float _shootTime = 0.0F;
    float _kickProgress = 1.0F;  ///< 1 at rest.
};

}  // namespace overcoat
