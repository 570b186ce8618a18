/*
 * Requests a bullet from the pool for the owner each time the timer fills, and launches it without
 * velocity.
 */
#include "weapons/decor/machine_test.h"

#include "characters/model/character.h"
#include "weapons/projectiles/ballistic_bullet.h"
#include "weapons/projectiles/projectile_pool.h"
#include "weapons/timing.h"

namespace overcoat {

MachineTest::MachineTest(float frequency, ProjectilePool& pool, Character& owner)
    : _frequency(frequency), _pool(pool), _owner(owner) {}

void MachineTest::OnFrame() {
    if (CountUpTo(_shootTime, _frequency)) {
        // Starting again from zero drops any overshoot, so the real interval is never shorter than
        // `_frequency`.
        _shootTime = 0.0F;
        _pool->Request<MachineBullet>(*_owner).Launch(
            {.start = Object().Position(), .velocity = {}});
    }
}

}  // namespace overcoat
