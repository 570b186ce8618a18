#pragma once

#include "weapons/launchers/grenade_gun_projectile.h"
#include "weapons/launchers/launcher.h"
#include "weapons/projectiles/projectile_container.h"

namespace overcoat {

/// Lobs a grenade over whatever is in the way: the farther, the higher.
class GrenadeGun final : public Launcher {
public:
    struct Flight {
        float maxHeight = 0.0F;  ///< Of a throw at full range.
        int pointsCount = 2;     ///< Of the player's aim line.
        CONTENT_FIELDS(maxHeight, pointsCount)
    };

    GrenadeGun(Parts parts, const Settings& settings, const Flight& flight, SceneObject& model,
               MuzzleSplashes splashes);

    void SetOwner(Character& owner) override;
    void DestroyBulletPool() override { _pool.GiveBack(); }

private:
    std::unique_ptr<WeaponAI> MakeAI(Bot& bot) override;
    float PlanFlight() override;
    std::vector<Vec3> FlightLine() const override;
    void Launch() override;

    Flight _flight;
    ParabaloidSettings _arc;
    LentPool _pool{WeaponType::GrenadeGun};
};

}  // namespace overcoat
