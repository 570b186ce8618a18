/*
 * Keeps two explosion pools that are tinted per request, and three groups of floor pools with one
 * pool per colour set. The constructor passes on templates and amounts; Init builds the copies
 * under this object and must run before a request, since it gives the pools their parent and
 * setup. Floor pools are filled by set but looked up by team, through the set that ColorContainer
 * gives for that team.
 */
#include "paint/splashes/splash_cotroller.h"

#include "paint/colors/color_container.h"

namespace overcoat {

namespace {

PerTeam<FloorSplashPool> PoolForEachSet(const SplashCotroller::PoolSettings& settings) {
    // Each call builds a pool of its own, so the four share no idle copies.
    const auto pool = [&] { return FloorSplashPool(settings.splashTemplate, settings.amount); };
    return {pool(), pool(), pool(), pool()};
}

FloorSplashPool& PoolWornBy(PerTeam<FloorSplashPool>& pools, Team team) {
    return pools.at(IndexOf(ColorContainer::Instance()->GetRandomizedTeam(team)));
}

}  // namespace

SplashCotroller::SplashCotroller(const Settings& settings)
    : _bazookaExplosionPool(settings.bazookaExplosion.splashTemplate,
                            settings.bazookaExplosion.amount),
      _grenadeGunExplosionPool(settings.grenadeGunExplosion.splashTemplate,
                               settings.grenadeGunExplosion.amount),
      _floorSplashPools(PoolForEachSet(settings.floorSplash)),
      _machineGunBulletSplashPools(PoolForEachSet(settings.machineGunBulletSplash)),
      _bloblobberFloorSplashPools(PoolForEachSet(settings.bloblobberFloorSplash)) {}

void SplashCotroller::Init() {
    _bazookaExplosionPool.GenerateSplashes(Object());
    _grenadeGunExplosionPool.GenerateSplashes(Object());
    for (auto* pools :
         {&_floorSplashPools, &_machineGunBulletSplashPools, &_bloblobberFloorSplashPools}) {
        // The loop value stands for a colour set here, not for the team that wears it, so this
        // filling doesn't depend on the shuffle.
        for (const Team set : kTeams) {
            pools->at(IndexOf(set)).GenerateSplashes(Object(), set);
        }
    }
}

FloorSplashPool& SplashCotroller::GetFloorSplashPool(Team team) {
    return PoolWornBy(_floorSplashPools, team);
}

FloorSplashPool& SplashCotroller::GetMachineGunBulletSplashPools(Team team) {
    return PoolWornBy(_machineGunBulletSplashPools, team);
}

FloorSplashPool& SplashCotroller::GetBloblobberFloorSplash(Team team) {
    return PoolWornBy(_bloblobberFloorSplashPools, team);
}

void SplashCotroller::RequestBazookaProjectileExplosion(Vec3 position, Team team) {
    _bazookaExplosionPool.RequestSplash(position, team);
}

void SplashCotroller::RequestGrenadeGunBulletExplosion(Vec3 position, Team team) {
    _grenadeGunExplosionPool.RequestSplash(position, team);
}

}  // namespace overcoat
