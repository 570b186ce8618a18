/*
 * Adds the human player's own parts to the shared character behaviour. `Init` hands the player to
 * its mover, swimmer and detector; enabling then arms the weapon, starts detection and enters the
 * first state. Hits pass through `AcceptHit` before the base class applies them. Death switches
 * the weapon off and is reported, and a respawn allows damage and arms the weapon again.
 */
#include "characters/player/player.h"

#include "characters/model/character_healt.h"
#include "characters/player/player_mover.h"
#include "characters/player/player_states.h"
#include "characters/swimming/player_swimmer.h"
#include "characters/swimming/swim_scaler.h"
#include "characters/targets/target_detector.h"
#include "foundation/sound/sound_controller.h"
#include "weapons/weapon.h"
#include "weapons/weapon_recharge.h"

namespace overcoat {

namespace {

/// In the tutorial, characters cannot hurt a player who has this little health.
constexpr float kTutorialSafeHealth = 50.0F;

}  // namespace

// `_states` is declared after `_parts`, so the states are built for a player whose parts are
// already set.
Player::Player(const Links& links, const Parts& parts)
    : Character(links, true),
      _parts(parts),
      _states(std::make_unique<PlayerStates>(*this, Machine())) {}

// Defined here because the `unique_ptr` needs the complete `PlayerStates` to delete it.
Player::~Player() = default;

void Player::Init(DeathReport onDead) {
    Character::Init(std::move(onDead));
    GetMover().Init(*this);
    GetSwimmer().Init(*this);
    GetOpponentDetector().Init(*this);
}

void Player::SetTeam(Team team) {
    Character::SetTeam(team);
    GetSwimmer().SetTeam(team);
}

void Player::EnableCharacter(Team playerTeam, bool tutorialCharacter) {
    _isTutorialPlayer = tutorialCharacter;
    GetWeapon().ActivateWeapon();
    Character::EnableCharacter(playerTeam, tutorialCharacter);
    GetOpponentDetector().StartDetect();
    // Comes last, so that the standing state is entered with the weapon active and detection
    // running.
    Machine().Start(_states->standing);
}

void Player::DisableCharacter() {
    _onPlayerRespawn = nullptr;
    Character::DisableCharacter();
    GetOpponentDetector().StopDetect();
    GetMover().StopAming();
}

void Player::HitCharacterByCharacter(float damage, Character& attacker) {
    // Looks at the health before the hit, so a hit taken at 60 can still bring it below 50.
    const bool isSpared = _isTutorialPlayer && GetHealth().CurrentHealth() <= kTutorialSafeHealth;
    // `AcceptHit` is asked first, so a spared hit can still be heard although it costs no health.
    if (AcceptHit() && !isSpared) {
        Character::HitCharacterByCharacter(damage, attacker);
    }
}

void Player::HitCharacterByTurret(float damage) {
    if (AcceptHit()) {
        Character::HitCharacterByTurret(damage);
    }
}

void Player::CharacterKilled() {
    GetWeaponRecharge().ToDefault();
    Character::CharacterKilled();
    GetWeapon().DeactivateWeapon();
    ReportDeath();
    GetMover().StopAming();
    SoundController::Sounds()->PlayPlayerKillSound();
}

void Player::RespawnCharacter() {
    EnableDamage();
    if (_onPlayerRespawn) {
        _onPlayerRespawn();
    }
    GetWeapon().ActivateWeapon();
    Character::RespawnCharacter();
}

bool Player::IsSwimming() const {
    return GetSwimmer().IsSwim();
}

bool Player::AcceptHit() {
    if (!CanBeDamaged()) {
        return false;
    }
    // Reached only by a hit that can land, so a refused one uses up no sound turn.
    if (TakeHitSoundTurn()) {
        SoundController::Sounds()->PlayPlayerHitSound();
    }
    return true;
}

}  // namespace overcoat
