/*
 * Joins the general character to what makes it a bot: agent, targets, rotator, swimmer, scaler,
 * weapon AI and the state machine. Most overrides run the character's own version and add the
 * bot's share before or after it, and that order matters. The states drive the bot and call back
 * into it, for example when it dies, while the match enables, hits, respawns and teleports it from
 * outside.
 */
#include "characters/bot/bot.h"

#include "characters/bot/agent_controller.h"
#include "characters/bot/bot_rotator.h"
#include "characters/bot/bot_states.h"
#include "characters/bot/bot_target.h"
#include "characters/roster/random_name_and_country_picker.h"
#include "characters/swimming/bot_swimmer.h"
#include "characters/swimming/swim_scaler.h"
#include "foundation/sound/sound_controller.h"
#include "weapons/ai/weapon_ai.h"
#include "weapons/weapon.h"
#include "weapons/weapon_renderer.h"

namespace overcoat {

Bot::Bot(const Links& links, const Parts& parts)
    : Character(links, false),
      _parts(parts),
      _states(std::make_unique<BotStates>(*this, Machine())) {}

// Defined here because BotStates is complete only in this file, and the unique_ptr needs that to
// delete it.
Bot::~Bot() = default;

WeaponAI& Bot::GetWeaponAI() const {
    return GetWeapon().GetWeaponAI();
}

void Bot::GenerateNewPlayerInfo(const ui::SpriteRef& flag) {
    RandomPlayerInfo info = RandomNameAndCountryPicker::Instance()->GetRandomPlayerInfo();
    info.countrySprite = flag;
    ShowPlayerInfo(std::move(info));
}

// Works on a copy of the current info, so the name stays and only the flag changes.
void Bot::SetFlag(const ui::SpriteRef& flag) {
    RandomPlayerInfo info = PlayerInfo();
    info.countrySprite = flag;
    ShowPlayerInfo(std::move(info));
}

void Bot::TeleportToPosition(Vec3 position) {
    GetAgent().SetPosition(position);
    // A crossing that went on would drag the bot back to its link.
    if (Machine().IsIn(_states->underSwim) || Machine().IsIn(_states->jumpDown)) {
        // Leaving the link state also runs its Exit, which takes the raised cost off the link.
        Machine().ChangeState(_states->running);
    }
}

void Bot::TergetOfPlayer() {
    Character::TergetOfPlayer();
    GetWeapon().GetWeaponRenderer().SetSelected();
}

void Bot::UndoAsPlayerTarget() {
    Character::UndoAsPlayerTarget();
    GetWeapon().GetWeaponRenderer().SetUnSelected();
}

void Bot::Init(DeathReport onDead) {
    Character::Init(std::move(onDead));
    GetSwimmer().Init(*this);
    GetBotTarget().Init(*this);
    GetRotator().Init(*this);
    // Must come before the next line, which uses the agent that this one finds.
    GetAgent().Init();
    GetAgent().DisableRotation();
}

void Bot::SetTeam(Team team) {
    Character::SetTeam(team);
    GetSwimmer().SetTeam(team);
}

// The targets are emptied and switched on before the machine starts, because the running state
// looks for a move target as soon as it is entered.
void Bot::EnableCharacter(Team playerTeam, bool tutorialCharacter) {
    _isTutorialBot = tutorialCharacter;
    BotTarget& targets = GetBotTarget();
    targets.ForgetTargets();
    targets.EnableFightTarget(true);
    targets.EnableMoveTarget(!_isTutorialBot);
    Character::EnableCharacter(playerTeam, tutorialCharacter);
    GetScaler().SetDefaultScale();
    Machine().Start(_states->running);
    GetWeaponAI().BotSpawned();
}

void Bot::DisableCharacter() {
    // Otherwise the action of this match would run at respawns in the next one.
    _onRespawn = nullptr;
    Character::DisableCharacter();
    // Also here: one that leaves while it swims is shown in the next match's set-up and intro
    // before it is enabled, and must be seen standing there.
    GetScaler().SetDefaultScale();
}

void Bot::HitCharacterByCharacter(float damage, Character& attacker) {
    if (AcceptHit()) {
        Character::HitCharacterByCharacter(damage, attacker);
    }
}

void Bot::HitCharacterByTurret(float damage) {
    if (AcceptHit()) {
        Character::HitCharacterByTurret(damage);
    }
}

// Called by the dead state as it is entered, not by the hit that took the last health.
void Bot::CharacterKilled() {
    Character::CharacterKilled();
    ReportDeath();
    SoundController::Sounds()->PlayEnemyKillSound(Position());
}

void Bot::RespawnCharacter() {
    EnableDamage();
    // The action runs before the weapon AI and the character respawn, so these already find what
    // it changed, such as a new position.
    if (_onRespawn) {
        _onRespawn(*this);
    }
    GetWeaponAI().BotSpawned();
    Character::RespawnCharacter();
}

bool Bot::IsSwimming() const {
    return GetSwimmer().IsSwim();
}

// A refused hit goes no further: no damage and no sound. The sound's turn is asked for after the
// refusal, so a hit on a swimming bot does not use one up.
bool Bot::AcceptHit() {
    if (!CanBeDamaged() || IsSwimming()) {
        return false;
    }
    if (TakeHitSoundTurn()) {
        SoundController::Sounds()->PlayEnemyHitSound(Position());
    }
    return true;
}

}  // namespace overcoat
