#pragma once

#include <functional>
#include <vector>

#include "foundation/objects/morvik_pool.h"
#include "match/towers/tower.h"

namespace overcoat {

class BotAiController;
class CameraShake;
class Level;
class SpawnPoint;
class WarningArrow;

/// Puts a pooled tower on each tower point of an arena, and passes on what happens to the towers.
class TowerSpawner : public Component {
public:
    struct Links {
        Ref<BotAiController> botAiController;
        Ref<CameraShake> cameraShake;
        Ref<WarningArrow> warningArrow;
    };

    TowerSpawner(MorvikPool<Tower> towerPool, Links links)
        : _towerPool(std::move(towerPool)), _links(std::move(links)) {}

    /// Fills the pool. A burst calls the first with the tower's team and position, but in the
    /// tutorial the second.
    void Init(std::function<void(Team, Vec3)> onTowerDestroyed, Action towerDestroyderInTutorial);
    void CreateTowers(Team playerTeam, const Level& level, bool isTutorial);
    void RemoveAllTowers();

    /// In the order of the arena's points; burst ones stay listed.
    const std::vector<Ref<Tower>>& CurentTowers() const { return _currentTowers; }

private:
    void CreateTower(const SpawnPoint& point);
    void TowerDestroyed(const Tower& tower);
    void TowerInjured(const Tower& tower);
    void EndWarningFor(const Tower& tower);

    MorvikPool<Tower> _towerPool;
    Links _links;
    std::vector<Ref<Tower>> _currentTowers;
    std::function<void(Team, Vec3)> _onTowerDestroyed;
    Action _towerDestroyderInTutorial;
    Team _playerTeam = Team::Team1;
    bool _isTutorial = false;
};

}  // namespace overcoat
