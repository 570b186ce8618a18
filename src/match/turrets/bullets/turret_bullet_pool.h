#pragma once

#include <vector>

#include "paint/team.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace overcoat {

class TurretBullet;
class TurretShooter;

/// The fixed stock of one turret's bullets.
class TurretBulletPool : public Component {
public:
    TurretBulletPool(ObjectTemplate bulletTemplate, int amount)
        : _bulletTemplate(std::move(bulletTemplate)), _amount(amount) {}

    /// The bullets stand at the top of the scene, so that they fly on whatever the turret does.
    void GenerateBullets(TurretShooter& shooter, Team team);
    /// Bullets in flight keep their team until they come back.
    void SetTeam(Team team);
    /// Switched on; null while all of them are in flight.
    TurretBullet* RequestBullet();
    void ReturnBullet(TurretBullet& bullet);

private:
    ObjectTemplate _bulletTemplate;
    int _amount;
    std::vector<Ref<TurretBullet>> _bullets;
    Team _team = Team::Neutral;
};

}  // namespace overcoat
