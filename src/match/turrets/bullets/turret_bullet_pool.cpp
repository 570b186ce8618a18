/*
 * Makes a turret's bullets once and then lends and takes them back, the last returned going out
 * first. A bullet in flight isn't in the list, so `SetTeam` passes it by.
 */
#include "match/turrets/bullets/turret_bullet_pool.h"

#include "match/turrets/bullets/turret_bullet.h"

namespace overcoat {

void TurretBulletPool::GenerateBullets(TurretShooter& shooter, Team team) {
    _team = team;
    _bullets.clear();
    for (int made = 0; made < _amount; ++made) {
        auto& bullet = Scene::Instantiate(_bulletTemplate, Object()).Get<TurretBullet>();
        bullet.Object().SetParent(nullptr);
        bullet.Init(shooter, team);
        // Stores a new bullet the same way as a returned one, switched off.
        ReturnBullet(bullet);
    }
}

void TurretBulletPool::SetTeam(Team team) {
    _team = team;
    for (const Ref<TurretBullet>& bullet : _bullets) {
        bullet->SetTeam(team);
    }
}

TurretBullet* TurretBulletPool::RequestBullet() {
    if (_bullets.empty()) {
        return nullptr;
    }
    TurretBullet& bullet = *_bullets.back();
    _bullets.pop_back();
    bullet.Object().SetActive(true);
    return &bullet;
}

void TurretBulletPool::ReturnBullet(TurretBullet& bullet) {
    bullet.Object().SetActive(false);
    // Catches a bullet that was in flight when the turret changed teams.
    if (bullet.CharacterType() != _team) {
        bullet.SetTeam(_team);
    }
    _bullets.emplace_back(bullet);
}

}  // namespace overcoat
