/*
 * Moves a bullet frame by frame along a direction that keeps sinking, until time runs out or a
 * contact ends the flight.
 */
#include "match/turrets/bullets/turret_bullet_mover.h"

#include "match/turrets/bullets/turret_bullet.h"
#include "platform/core/time.h"

namespace overcoat {

void TurretBulletMover::Init(TurretBullet& bullet) {
    _turretBullet = bullet;
}

void TurretBulletMover::StartFly(float nearAmount) {
    _nearAmount = nearAmount;
    _flyTime = 0.0F;
    _isFly = true;
}

void TurretBulletMover::FlyIsEnd() {
    // Clearing the flag before the call lets only one return through per flight; a second would
    // list the bullet in its pool twice.
    if (std::exchange(_isFly, false)) {
        _turretBullet->BulletFlyEnd();
    }
}

void TurretBulletMover::OnFrame() {
    if (!_isFly) {
        return;
    }
    const float step = Time::Delta();
    _flyTime = std::min(_flyTime + step, _settings.flyDuration);
    // Amount 0 gives the full `maxDropSpeed`, 1 the `minDropSpeed`: with 4 and 2, an amount of
    // 0.25 gives 3.5.
    _flyDirection.y -= step * Lerp(_settings.maxDropSpeed, _settings.minDropSpeed, _nearAmount);
    // Normalized here, so the speed stays the same however steep the direction gets.
    SetPosition(Object().Position() + _flyDirection.Normalized() * step * _settings.flySpeed);
    if (_flyTime == _settings.flyDuration) {
        FlyIsEnd();
    }
}

}  // namespace overcoat
