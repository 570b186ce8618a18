/*
 * Lends pooled turrets to an arena and takes them back. Init() must come first: it fills the pool
 * with inactive turrets whose hits are sent back here and shown as splashes. CreateTurrets() then
 * sets up one turret per point and registers it as a target, and RemoveAllTurrets() undoes this
 * before the turret returns to the pool.
 */
#include "match/turrets/turret_spawner.h"

#include "characters/bot/bot_ai_controller.h"
#include "characters/targets/target_controller.h"
#include "match/arena/turret_point.h"
#include "match/turrets/bullets/bullet_particles.h"
#include "match/turrets/turret_target_detector.h"
#include "paint/level.h"

namespace overcoat {

void TurretSpawner::Init() {
    const auto onTuretInstantiated = [this](Turret& turret) {
        // The callback holds a bare `this`, so it must not be called once the spawner is gone.
        turret.Init([this](Vec3 position, Team team) { OnTurretHit(position, team); });
        turret.Object().SetActive(false);
    };
    _turretPool.GenerateItems(onTuretInstantiated, Object());
    _links.bulletParticles->Init();
}

void TurretSpawner::CreateTurrets(const Level& level) {
    for (const Ref<TurretPoint>& point : level.TurretPoints()) {
        CreateTurret(*point);
    }
}

void TurretSpawner::RemoveAllTurrets() {
    // The exchange empties the member first, so CurrentTurrets() already shows none while the old
    // ones are being unregistered.
    for (const Ref<Turret>& turret : std::exchange(_currentTurrets, {})) {
        TargetController::RemoveTurret(*turret);
        _links.botAiController->RemoveTarget(*turret);
        turret->Object().SetActive(false);
        _turretPool.ReturnItem(*turret);
    }
}

void TurretSpawner::DeactivateTeamTurrets(Team team) {
    for (const Ref<Turret>& turret : _currentTurrets) {
        if (turret->GetTeam() == team) {
            turret->DeactivateTurret();
        }
    }
}

void TurretSpawner::CreateTurret(const TurretPoint& point) {
    Turret& turret = _turretPool.RequestItem();
    turret.TargetDetector().SetDetectDistance(point.ActivateDistance());
    turret.TargetDetector().SetDetectDot(point.DetectDot());
    turret.Object().SetActive(true);
    turret.SetPosition(point.Position());
    turret.SetRotation(point.Rotation());
    _currentTurrets.emplace_back(turret);
    // A pooled turret may have served an earlier arena, so it is put down whatever the point's
    // team; a neutral point leaves it so.
    turret.ForceDeactivate();
    if (point.GetTeam() != Team::Neutral) {
        turret.ForceActivate(point.GetTeam());
    }
    TargetController::AddTurret(turret);
    _links.botAiController->AddTarget(turret);
}

void TurretSpawner::OnTurretHit(Vec3 position, Team team) {
    _links.bulletParticles->PlaySplash(position, team);
}

}  // namespace overcoat
