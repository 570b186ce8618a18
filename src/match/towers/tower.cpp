/*
 * Takes hits and turns each into a share of the tower's health, which either refills or drains it.
 * Both paths move the fill and the paint layers together; the fill decides on the injured and
 * repaired callbacks, while the layers report through NoPaintLeft that the owner's paint is gone.
 * That stops further hits and starts the swelling, and TowerBlow calls TowerBlowed at its end to
 * run the destroyed callback and the burst. Init has to come before the first ActivateTower,
 * because the callbacks are called without a check.
 */
#include "match/towers/tower.h"

#include "characters/model/character.h"
#include "foundation/objects/cache_controller.h"
#include "foundation/sound/sound_controller.h"
#include "match/towers/flag_fitter.h"
#include "match/towers/tower_blow.h"
#include "match/towers/tower_destroyer.h"
#include "match/towers/tower_flasher.h"
#include "match/towers/tower_paint.h"
#include "match/towers/tower_render.h"
#include "platform/core/time.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

// With a health of 100, a hit of 20 drains 0.2 from another team's tower but 0.02 from the
// player's.
constexpr float kPlayerTowerDamageShare = 0.1F;
/// Degrees: keeps an angle that reads back a hair too small from being cut to the degree below.
constexpr float kAngleSlack = 0.01F;

}  // namespace

void Tower::Settings::Check(const ContentNode& node) const {
    node.Require(health > 0, "must have a health above 0");
}

Tower::Tower(const Settings& settings, Links links)
    : Structure(TargetType::Tower), _settings(settings), _links(std::move(links)) {}

void Tower::Init(Callback onTowerDestroyed, Callback onTowerInjured, Callback onTowerRepaired) {
    _onTowerDestroyed = std::move(onTowerDestroyed);
    _onTowerInjured = std::move(onTowerInjured);
    _onTowerRepaired = std::move(onTowerRepaired);
    CacheController::AddTower(Object(), this);
    _links.towerBlow->Init(*this);
    _links.towerPaint->Init(*this);
    _links.towerRender->InitMaterials();
    _links.towerDestroyer->Init();
}

void Tower::ActivateTower(Team team, bool isPlayerTeam) {
    // ShowSwelling places the flag relative to the position stored here, so the tower must already
    // have its rotation and flag pose.
    _links.towerFlasher->SetDefaultPosition();
    _links.towerFlasher->DisableFlash();
    _team = team;
    _isPlayerTeam = isPlayerTeam;
    _links.towerDestroyer->ToDeafult();
    _links.towerPaint->SetTeam(team);
    _links.towerRender->SetColor(team);
    _links.towerRender->SetUnSelected();
    _links.towerBlow->ToDefault();
    _fillAmount = 1.0F;
    _isTowerAlive = true;
    _isInjured = false;
    _nextHitTime = 0.0F;
}

void Tower::SetRotation(Quat rotation) {
    Object().SetRotation(rotation);
    // FitFlag matches whole degrees exactly: 89.995 becomes 90.005 and is cut to 90, where a plain
    // cast would give 89 and leave the flag unposed.
    _links.flagFitter->FitFlag(static_cast<int>(rotation.EulerAngles().y + kAngleSlack));
}

void Tower::TowerHitted(Team team, const Character& shooter, float damage) {
    // A tower that is already swelling takes no more paint, so late shots cannot start the burst
    // again.
    if (!_isTowerAlive) {
        return;
    }
    // The delay thins out the sound alone; the damage of every hit still counts.
    if (Time::Now() >= _nextHitTime) {
        SoundController::Sounds()->PlayTowerHitSound(Position());
        _nextHitTime = Time::Now() + _settings.hitDelay;
    }
    const float amount = damage / static_cast<float>(_settings.health);
    if (team == _team) {
        Refill(amount);
    } else {
        Drain(team, shooter, _isPlayerTeam ? amount * kPlayerTowerDamageShare : amount);
    }
}

// Runs inside AddPaint, while Drain is still waiting for its result. The splash colour is set now
// and the burst follows when the swelling ends.
void Tower::NoPaintLeft(Team filledTeam) {
    _links.towerDestroyer->SetSplashTeam(filledTeam);
    _isTowerAlive = false;
    _links.towerBlow->StartBlowToMax();
    _links.towerFlasher->DisableFlash();
}

void Tower::TowerBlowed() {
    SoundController::Sounds()->PlayTowerExplosionSound(Position());
    _onTowerDestroyed(*this);
    _links.towerDestroyer->DestroyTower();
}

// The exact comparison works because a full layer is set or clamped to precisely 1. An owner
// therefore has no reason to shoot at its own full tower.
bool Tower::CanBeTargetForTeam(Team team) const {
    return _isTowerAlive && _links.towerPaint->GetAmountOfTeam(team) != 1.0F;
}

void Tower::TergetOfPlayer() {
    _links.towerRender->SetSelected();
}

void Tower::UndoAsPlayerTarget() {
    _links.towerRender->SetUnSelected();
}

void Tower::Refill(float amount) {
    if (_isInjured) {
        _links.towerFlasher->Flash(Position(), true);
    }
    _fillAmount = std::min(_fillAmount + amount, 1.0F);
    _links.towerPaint->AddPaint(_team, amount);
    // The clamp above makes the test for 1 exact: 0.95 plus 0.1 gives 1, not 1.05. Shots at a
    // tower that was never injured report no repair.
    if (_isInjured && _fillAmount == 1.0F) {
        _onTowerRepaired(*this);
        _isInjured = false;
    }
}

void Tower::Drain(Team team, const Character& shooter, float amount) {
    // Lowered before the alarm: the bots that it calls go home only to a tower that is not full.
    _fillAmount = std::max(_fillAmount - amount, 0.0F);
    // The alarm goes out on the first hit after activation or a full repair, not on each hit.
    if (!_isInjured) {
        _onTowerInjured(*this);
        _isInjured = true;
    }
    // Comes before AddPaint, which may reach NoPaintLeft and switch the flash off; in the other
    // order a bursting tower would be told to flash again.
    _links.towerFlasher->Flash(Position(), false);
    // AddPaint has to stay on the left of the &&, or shots by bots would add no paint.
    if (_links.towerPaint->AddPaint(team, amount) && shooter.IsPlayer()) {
        Analitycs::PlayerDestroyTower();
    }
}

}  // namespace overcoat
