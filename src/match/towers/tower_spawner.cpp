/*
 * Takes towers from a pool, places them at the level's points and registers them with the target
 * and bot controllers, and undoes all of this when they are removed. The callbacks given to each
 * tower in Init lead back here, where they drive the warning arrow, the bots' alarm and the
 * effects of a burst. Init fills the pool, so it comes before CreateTowers.
 */
#include "match/towers/tower_spawner.h"

#include "characters/bot/bot_ai_controller.h"
#include "characters/targets/target_controller.h"
#include "foundation/sound/vibration_controller.h"
#include "match/arena/base_point.h"
#include "match/cameras/camera_shake.h"
#include "match/towers/warning_arrow.h"
#include "paint/level.h"

namespace overcoat {

void TowerSpawner::Init(std::function<void(Team, Vec3)> onTowerDestroyed,
                        Action towerDestroyderInTutorial) {
    _onTowerDestroyed = std::move(onTowerDestroyed);
    _towerDestroyderInTutorial = std::move(towerDestroyderInTutorial);
    // The tower callbacks capture this spawner, so it must outlive the pooled towers. They are
    // bound once and serve every later match.
    const auto onTowerInstantiated = [this](Tower& made) {
        made.Init([this](Tower& tower) { TowerDestroyed(tower); },
                  [this](Tower& tower) { TowerInjured(tower); },
                  [this](Tower& tower) { EndWarningFor(tower); });
        made.Object().SetActive(false);
    };
    _towerPool.GenerateItems(onTowerInstantiated, Object());
}

void TowerSpawner::CreateTowers(Team playerTeam, const Level& level, bool isTutorial) {
    _playerTeam = playerTeam;
    _isTutorial = isTutorial;
    // Adds to the current towers, so those of the last match should be removed first.
    for (const Ref<BasePoint>& point : level.TowerPoints()) {
        CreateTower(*point);
    }
}

void TowerSpawner::RemoveAllTowers() {
    _links.warningArrow->DisableWarning();
    // The list is emptied before the loop starts, which walks over the towers it took out.
    for (const Ref<Tower>& tower : std::exchange(_currentTowers, {})) {
        TargetController::RemoveTower(*tower);
        _links.botAiController->RemoveTarget(*tower);
        tower->Object().SetActive(false);
        _towerPool.ReturnItem(*tower);
    }
}

void TowerSpawner::CreateTower(const SpawnPoint& point) {
    Tower& tower = _towerPool.RequestItem();
    tower.Object().SetActive(true);
    tower.SetPosition(point.Position());
    tower.SetRotation(point.Rotation());
    _currentTowers.emplace_back(tower);
    // Activation follows placing, because it records where the flag rests, and precedes
    // registration, so that the controllers receive a tower with its new team and a full fill.
    tower.ActivateTower(point.GetTeam(), point.GetTeam() == _playerTeam);
    TargetController::AddTower(tower);
    _links.botAiController->AddTarget(tower);
}

void TowerSpawner::TowerDestroyed(const Tower& tower) {
    EndWarningFor(tower);
    // The tutorial callback replaces the normal one and learns neither team nor position; the
    // shake and the vibration follow in both cases.
    if (_isTutorial) {
        _towerDestroyderInTutorial();
    } else {
        _onTowerDestroyed(tower.GetTeam(), tower.Position());
    }
    _links.cameraShake->ShakeHard();
    VibrationController::Instance()->VibrateExplosion();
}

void TowerSpawner::TowerInjured(const Tower& tower) {
    // In the tutorial the bots are not alarmed, but the arrow still warns of damage to the
    // player's tower.
    if (!_isTutorial) {
        _links.botAiController->TowerInjured(tower);
    }
    if (tower.GetTeam() == _playerTeam) {
        _links.warningArrow->EnableWarnimg(tower.Position());
    }
}

void TowerSpawner::EndWarningFor(const Tower& tower) {
    // A repaired or destroyed enemy tower must not switch off a warning that is about the player's
    // own.
    if (tower.GetTeam() == _playerTeam) {
        _links.warningArrow->DisableWarning();
    }
}

}  // namespace overcoat
