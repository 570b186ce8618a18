/*
 * Joins the parts of a turret and keeps its state. Hits and shots change the paint in the fill,
 * and the fill calls back `ActivateTurret` or `DeactivateTurret` when the level calls for it;
 * these set the team, the colour and the tilt. `_currentPaintTeam` says whose paint is inside,
 * while `_team` follows only once the turret is switched on. `Init` has to come first, since it
 * gives the parts their way back to the turret.
 */
#include "match/turrets/turret.h"

#include "characters/model/character.h"
#include "foundation/objects/cache_controller.h"
#include "foundation/sound/sound_controller.h"
#include "match/turrets/turret_fill.h"
#include "match/turrets/turret_flasher.h"
#include "match/turrets/turret_renderer.h"
#include "match/turrets/turret_rotator.h"
#include "match/turrets/turret_shooter.h"
#include "match/turrets/turret_target_detector.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

constexpr float kShotCost = 3.0F;
/// From this fill on, its own team no longer aims at it.
constexpr float kWellFilled = 80.0F;

}  // namespace

void Turret::Settings::Check(const ContentNode& node) const {
    // `TurretHitted` divides by it.
    node.Require(health > 0, "must have a health above 0");
}

Turret::Turret(const Settings& settings, Links links)
    : Structure(TargetType::Turret), _settings(settings), _links(std::move(links)) {}

void Turret::Init(BulletCallback onBulletCollided) {
    _onBulletCollided = std::move(onBulletCollided);
    _links.targetDetector->Init(*this);
    _links.rotator->Init(*this);
    _links.shooter->Init(*this);
    _links.fill->Init(*this);
    CacheController::AddTurret(Object(), this);
    _links.renderer->InitMaterials();
    _links.renderer->SetNeutralColor();
}

void Turret::ForceActivate(Team team) {
    WorkFor(team);
    _links.fill->SetFull();
    _links.rotator->ForceActivate();
}

void Turret::ForceDeactivate() {
    BecomeNeutral();
    DeactivateTurretFollow();
    _links.rotator->ForceDeactivate();
    _links.flasher->DisableFlash();
    _links.renderer->SetUnSelected();
}

void Turret::TurretHitted(Team team, const Character& shooter, float damage) {
    // Damage becomes a share of the tank: 30 damage at a health of 200 adds or removes 15 of 100.
    const float amount = damage / static_cast<float>(_settings.health) * TurretFill::kFull;
    if (team == _currentPaintTeam) {
        if (!_links.fill->IsFull()) {
            _links.flasher->Flash(Position(), true);
        }
        _links.fill->AddPaint(amount);
    } else if (_currentPaintTeam != Team::Neutral) {
        // May empty the tank and so call `DeactivateTurret`, which resets `_currentPaintTeam`.
        // That is why the next test stands on its own and reads the team afresh.
        _links.fill->RemovePaint(amount);
        _links.flasher->Flash(Position(), false);
    }
    // A hit that empties the turret also begins the hitter's capture.
    if (_currentPaintTeam == Team::Neutral) {
        if (shooter.IsPlayer()) {
            Analitycs::PlayerFillTurret();
        }
        _links.flasher->Flash(Position(), true);
        // Has to be set before `AddPaint`, which may switch the turret on at once for this team.
        // With 5 left, an enemy hit worth 15 empties the tank, then puts in its whole 15.
        _currentPaintTeam = team;
        _links.fill->AddPaint(amount);
    }
}

void Turret::ActivateTurret() {
    SoundController::Sounds()->PlayTurretActivationSound(Position());
    WorkFor(_currentPaintTeam);
    _links.rotator->Activate();
}

void Turret::DeactivateTurret() {
    BecomeNeutral();
    _links.rotator->Deactivate();
}

void Turret::EmptyTurret() {
    _links.fill->EmptyPaint();
}

void Turret::ActivateTurretFollow() {
    _links.rotator->ActivateFollow();
    _links.shooter->ActivateShooter();
}

void Turret::DeactivateTurretFollow() {
    _links.rotator->DeactivateFollow();
    _links.shooter->DeactivateShooter();
}

void Turret::TurretShooted() {
    SoundController::Sounds()->PlayTurretShootSound(Position());
    // Without refills, a full tank lasts 34 shots: 33 take 99, and the next empties it and
    // switches the turret off.
    _links.fill->RemovePaint(kShotCost);
}

void Turret::BulletCollided(Vec3 position) {
    _onBulletCollided(position, _currentPaintTeam);
}

bool Turret::CanBeTargetForTeam(Team team) const {
    // At 79 its own team may still aim at it to top it up, at 80 no longer; other teams may at any
    // level.
    return _links.fill->Amount() < kWellFilled || team != _team;
}

void Turret::TergetOfPlayer() {
    _links.renderer->SetSelected();
}

void Turret::UndoAsPlayerTarget() {
    _links.renderer->SetUnSelected();
}

void Turret::WorkFor(Team team) {
    _isActive = true;
    _team = team;
    _currentPaintTeam = team;
    _links.renderer->SetColor(team);
    _links.shooter->SetTeam(team);
}

void Turret::BecomeNeutral() {
    _isActive = false;
    _team = Team::Neutral;
    _currentPaintTeam = Team::Neutral;
    // Not `EmptyPaint`, which would call `DeactivateTurret` and so lead back here without end.
    _links.fill->SetZero();
    _links.renderer->SetNeutralColor();
}

}  // namespace overcoat
