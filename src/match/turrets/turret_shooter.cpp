/*
 * Counts up while the shooter is active and, when the time is full, pauses the rotator, takes a
 * bullet from the pool, puts it at the muzzle and sends it towards the direct point. Shooted() is
 * the counterpart of that pause and lets the turning go on. A bullet's collision is passed on to
 * the turret, and its return to the pool.
 */
#include "match/turrets/turret_shooter.h"

#include "match/turrets/bullets/turret_bullet.h"
#include "match/turrets/bullets/turret_bullet_mover.h"
#include "match/turrets/bullets/turret_bullet_pool.h"
#include "match/turrets/turret.h"
#include "match/turrets/turret_rotator.h"
#include "match/turrets/turret_target_detector.h"
#include "platform/core/time.h"

namespace overcoat {

void TurretShooter::Init(Turret& turret) {
    _turret = turret;
    _links.bulletPool->GenerateBullets(*this, turret.GetTeam());
}

void TurretShooter::SetTeam(Team team) {
    _links.bulletPool->SetTeam(team);
}

void TurretShooter::ActivateShooter() {
    _shootTime = 0.0F;
    _isActive = true;
}

void TurretShooter::Shooted() {
    _turret->Rotator().Pause(false);
}

void TurretShooter::BulletCollided(Vec3 position) {
    _turret->BulletCollided(position);
}

void TurretShooter::ReturnBullet(TurretBullet& bullet) {
    _links.bulletPool->ReturnBullet(bullet);
}

void TurretShooter::OnAfterFrame() {
    if (!_isActive) {
        return;
    }
    // The clamp makes the sum land exactly on the limit, so the equality below holds. With a limit
    // of 1, 0.99 plus a frame of 0.02 gives 1; the surplus 0.01 is dropped, and a long frame gives
    // one shot, not several.
    _shootTime = std::min(_shootTime + Time::Delta(), _settings.shootFrequency);
    if (_shootTime == _settings.shootFrequency) {
        _shootTime = 0.0F;
        Shoot();
    }
}

void TurretShooter::Shoot() {
    _turret->Rotator().Pause(true);
    TurretBullet* bullet = _links.bulletPool->RequestBullet();
    if (bullet == nullptr) {
        return;
    }
    const Vec3 muzzle = _links.shootPoint->Position();
    TurretBulletMover& mover = bullet->Mover();
    mover.SetPosition(muzzle);
    mover.SetDirection((_links.directPoint->Position() - muzzle).Normalized());
    mover.StartFly(_turret->TargetDetector().TargetNearAmount());
    _turret->TurretShooted();
}

}  // namespace overcoat
