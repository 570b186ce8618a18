#pragma once

#include <vector>

#include "foundation/objects/morvik_pool.h"
#include "match/turrets/turret.h"

namespace overcoat {

class BotAiController;
class BulletParticles;
class Level;
class TurretPoint;

/// Puts a pooled turret on each turret point of an arena.
class TurretSpawner : public Component {
public:
    struct Links {
        Ref<BotAiController> botAiController;
        Ref<BulletParticles> bulletParticles;
    };

    TurretSpawner(MorvikPool<Turret> turretPool, Links links)
        : _turretPool(std::move(turretPool)), _links(std::move(links)) {}

    /// Fills the pools of turrets and of splashes.
    void Init();
    void CreateTurrets(const Level& level);
    void RemoveAllTurrets();
    /// A turret that the team was still capturing keeps its paint.
    void DeactivateTeamTurrets(Team team);

    /// In the order of the arena's points.
    const std::vector<Ref<Turret>>& CurrentTurrets() const { return _currentTurrets; }

private:
    void CreateTurret(const TurretPoint& point);
    void OnTurretHit(Vec3 position, Team team);

    MorvikPool<Turret> _turretPool;
    Links _links;
    std::vector<Ref<Turret>> _currentTurrets;
};

}  // namespace overcoat
