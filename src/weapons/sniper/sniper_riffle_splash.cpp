/*
 * Picks the pooled blast whose size suits a shot's length and stretches it to match; the pools are
 * filled once, on creation.
 */
#include "weapons/sniper/sniper_riffle_splash.h"

#include "paint/effects/mesh_animator.h"

namespace overcoat {

void SniperRiffleSplash::PlayShootSplash(Team team, Vec3 position, Vec3 direction, float distance) {
    std::size_t index = 0;
    // With limits of 5, 10 and 20, a shot of exactly 5 takes the second size. The search stops at
    // the last entry, whatever its limit.
    while (index + 1 < _sizes.size() && distance >= _sizes[index].below) {
        ++index;
    }
    const Size& size = _sizes.at(index);
    size.pool->RequestSplash(position, team)
        .SetRotation(Quat::LookRotation(direction))
        .SetScale({distance / size.length, 1.0F, 1.0F});
}

void SniperRiffleSplash::OnCreate() {
    MonoSingleton::OnCreate();
    for (const Size& size : _sizes) {
        size.pool->GenerateSplashes(Object());
    }
}

}  // namespace overcoat
