#pragma once

#include "foundation/objects/singleton.h"
#include "paint/splashes/floor_splash_pool.h"
#include "paint/splashes/splash_pool.h"

namespace overcoat {

/// Owns the shared pools of splashes and explosions.
///
/// A floor pool has the colours of one colour set, so fetch it again after every shuffle.
class SplashCotroller : public MonoSingleton<SplashCotroller> {
public:
    struct PoolSettings {
        ObjectTemplate splashTemplate;
        int amount = 0;
    };

    struct Settings {
        PoolSettings bazookaExplosion;
        PoolSettings grenadeGunExplosion;
        PoolSettings floorSplash;  ///< This and the next two are for each colour set.
        PoolSettings machineGunBulletSplash;
        PoolSettings bloblobberFloorSplash;
    };

    explicit SplashCotroller(const Settings& settings);

    /// Fills the pools.
    void Init();

    FloorSplashPool& GetFloorSplashPool(Team team);
    FloorSplashPool& GetMachineGunBulletSplashPools(Team team);
    FloorSplashPool& GetBloblobberFloorSplash(Team team);
    void RequestBazookaProjectileExplosion(Vec3 position, Team team);
    void RequestGrenadeGunBulletExplosion(Vec3 position, Team team);

private:
    SplashPool _bazookaExplosionPool;
    SplashPool _grenadeGunExplosionPool;
    PerTeam<FloorSplashPool> _floorSplashPools;
    PerTeam<FloorSplashPool> _machineGunBulletSplashPools;
    PerTeam<FloorSplashPool> _bloblobberFloorSplashPools;
};

}  // namespace overcoat
