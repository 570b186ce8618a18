/*
 * Runs the life of a match actor by passing work on to its linked components. Init creates the
 * recharge that SetWeapon needs, and SetWeapon provides the weapon that SetTeam and
 * DisableCharacter use. While the state machine is active, OnFrame recharges the weapon and steps
 * the machine. Hits lower the health and record their source, which ReportDeath later hands to the
 * callback given to Init.
 */
#include "characters/model/character.h"

#include "characters/look/character_death_paint.h"
#include "characters/look/character_flasher.h"
#include "characters/look/character_renderer.h"
#include "characters/model/character_healt.h"
#include "characters/model/character_hit_collider.h"
#include "match/overlays/info_bar.h"
#include "platform/core/time.h"
#include "weapons/weapon.h"
#include "weapons/weapon_container.h"
#include "weapons/weapon_recharge.h"
#include "weapons/weapon_renderer.h"

namespace overcoat {

namespace {

constexpr float kPlayerTeamDamageDivisor = 3.0F;
constexpr float kHitSoundDelay = 0.4F;  ///< Seconds.

}  // namespace

Character::Character(const Links& links, bool isPlayer) : _links(links), _isPlayer(isPlayer) {}

Character::~Character() = default;

// Zero health alone does not clear `_isAlive`; this stays true until CharacterKilled or
// DisableCharacter does so.
bool Character::MustDie() const {
    return _isAlive && GetHealth().HealthIsZero();
}

void Character::TergetOfPlayer() {
    _links.renderer->SetSelected();
}

void Character::UndoAsPlayerTarget() {
    _links.renderer->SetUnSelected();
}

void Character::Init(DeathReport onDead) {
    _onDead = std::move(onDead);
    _links.hitCollider->Init(*this);
    _links.deathPaint->Init(*this);
    if (_isPlayer) {
        _weaponRecharge = std::make_unique<PlayerWeaponRecharge>(*this);
    } else {
        _weaponRecharge = std::make_unique<BotWeaponRecharge>();
    }
}

void Character::SetWeapon(WeaponType weaponType) {
    _weapon = _links.weapons->EnableWeapon(weaponType);
    // The recharge exists only after Init. It learns the weapon type before it is reset.
    _weaponRecharge->SetWeaponType(weaponType);
    _weaponRecharge->ToDefault();
}

void Character::ReturnWeapon() {
    _links.weapons->DisableWeapon();
    _weaponRecharge->ToDefault();
}

void Character::SetCharacterStats(const ICharacterStats& stats) {
    // The cast drops any fraction, so 99.9 becomes 99.
    GetHealth().SetHealthAmount(static_cast<int>(stats.health));
}

void Character::SetPlayerInfo(const std::string& name, const ui::SpriteRef& flag) {
    ShowPlayerInfo({.playerName = name, .countryName = "Neverland", .countrySprite = flag});
}

void Character::ShowPlayerInfo(RandomPlayerInfo info) {
    _playerInfo = std::move(info);
    GetInfoBar().SetName(_playerInfo.playerName);
    GetInfoBar().SetFlag(_playerInfo.countrySprite);
}

void Character::SetTeam(Team team) {
    // Kills are counted per match, and the team is set anew for each one.
    _killsAmount = 0;
    _team = team;
    _links.renderer->UpdateTeamColor(team);
    GetInfoBar().SetTeam(team);
    _weapon->GetWeaponRenderer().SetTeamColor(team);
    _weapon->SetOwner(*this);
}

void Character::EnableCharacter(Team playerTeam, bool /*tutorialCharacter*/) {
    _isAlive = true;
    EnableDamage();
    GetHealth().SetFullHealth();
    _playerTeam = playerTeam;
    // Lets the first hit of the match be heard at once.
    _nextHitTime = 0.0F;
}

void Character::DisableCharacter() {
    // Stopping the machine also stops the recharging, since OnFrame does both only while it is
    // active.
    _machine.Stop();
    _weapon->DeactivateWeapon();
    _isAlive = false;
    // Until the next match begins, shots in flight must not find it.
    DisableDamage();
    GetFlasher().DisableFlash();
}

void Character::HitCharacterByCharacter(float damage, Character& attacker) {
    GetFlasher().Flash(_isPlayer);
    _lastHitCharacter = attacker;
    _lastHitType = TargetType::Enemy;
    // On the player's team, the player included, a hit of 30 costs 10 health; on other teams it
    // costs all 30.
    GetHealth().DecreaseHealth(_team == _playerTeam ? damage / kPlayerTeamDamageDivisor : damage);
}

void Character::HitCharacterByTurret(float damage) {
    GetFlasher().Flash(_isPlayer);
    // The last character to hit is left in place, so a death by turret can still name one.
    _lastHitType = TargetType::Turret;
    GetHealth().DecreaseHealth(damage);
}

void Character::HealCharacter(int heal) {
    GetHealth().IncreaseHealth(static_cast<float>(heal));
}

void Character::CharacterKilled() {
    // The splatter takes the character's position and team at this moment, so it has to be drawn
    // before either changes.
    _links.deathPaint->CharacterKilled();
    _isAlive = false;
}

// Restores life and health only; team, weapon and kill count carry on.
void Character::RespawnCharacter() {
    _isAlive = true;
    GetHealth().SetFullHealth();
}

void Character::CharacterIsMVP(bool isMvp) {
    if (isMvp) {
        GetInfoBar().EnableMVP();
    } else {
        GetInfoBar().DisableMVP();
    }
}

bool Character::TakeHitSoundTurn() {
    // Asking uses up the turn: a yes at 10.0 seconds means no until 10.4.
    if (Time::Now() < _nextHitTime) {
        return false;
    }
    _nextHitTime = Time::Now() + kHitSoundDelay;
    return true;
}

void Character::ReportDeath() {
    if (_onDead) {
        _onDead(*this, _lastHitType, _lastHitCharacter.Get());
    }
}

void Character::OnFrame() {
    if (_machine.IsActive()) {
        _weaponRecharge->TryRechrge();
        _machine.Step();
    }
}

}  // namespace overcoat
