/*
 * Fills the arena with teams, answers deaths with credit, effects and respawns, and takes the
 * characters off again. `Init` wires the callbacks once; each match then runs from
 * `CreateCharacters` through `ActivateCharacters` to the destroy calls. `Enlist` and `Dismiss` are
 * the two ends of a character's stay, and keep the target, bot and badge registries in step. The
 * player is one lasting object, while bots are borrowed from a pool. `_isPlayerInGame` guards the
 * respawns, so a delayed call that arrives after the player has left changes nobody.
 */
#include "characters/roster/characters_controller.h"

#include <array>
#include <stdexcept>

#include "characters/bot/agent_controller.h"
#include "characters/bot/bot.h"
#include "characters/bot/bot_ai_controller.h"
#include "characters/bot/bot_target.h"
#include "characters/feedback/combo.h"
#include "characters/feedback/death_particles_pool.h"
#include "characters/feedback/respawn_field.h"
#include "characters/look/character_skin.h"
#include "characters/player/player.h"
#include "characters/roster/character_respawner.h"
#include "characters/roster/charcter_stats_manager.h"
#include "characters/roster/spawn_point.h"
#include "characters/targets/target_controller.h"
#include "foundation/math/custom_extentions.h"
#include "foundation/sound/vibration_controller.h"
#include "foundation/time/method_timer.h"
#include "match/cameras/camera_shake.h"
#include "match/lifecycle/level_controller.h"
#include "match/lifecycle/level_timer.h"
#include "match/overlays/kill_info_field.h"
#include "match/settings/game_settings.h"
#include "paint/level.h"
#include "platform/math/random.h"
#include "progression/settings/flag_manager.h"
#include "progression/shop/skin_controller.h"
#include "services/events/analitycs.h"
#include "weapons/cards/weapon_manager.h"
#include "weapons/cards/weapon_stats_manager.h"
#include "weapons/weapon.h"

namespace overcoat {

namespace {

constexpr float kTutorialBotHealth = 200.0F;
constexpr float kParticlesHeight = 2.0F;

// Seconds. An enemy killed near its own spawn point waits longer, so that a push can get through.
constexpr float kQuickRespawn = 3.0F;
constexpr float kSlowRespawn = 10.0F;
constexpr float kHomeDistance = 25.0F;

constexpr float kTutorialRespawn = 1.5F;     ///< Seconds.
constexpr float kRespawnScreenDelay = 1.0F;  ///< Seconds after the player's death.
constexpr float kMinTimeToRespawn = 5.0F;    ///< Seconds that the clock must have left by then.

void PlaceAt(Character& character, const PlayerPoint& point, int place) {
    character.Object().SetPosition(point.PlacePosition(place));
    character.Object().SetRotation(point.Rotation());
}

}  // namespace

void CharactersController::Link(Ref<KillInfoField> killInfoField, Ref<LevelTimer> levelTimer) {
    _killInfoField = killInfoField;
    _levelTimer = levelTimer;
}

void CharactersController::Init(Action botDeadInTutorial, Action playerTeamLeft,
                                Action playerTeamDead) {
    _botDeadInTutorial = std::move(botDeadInTutorial);
    _playerTeamLeft = std::move(playerTeamLeft);
    _playerTeamDead = std::move(playerTeamDead);

    _links.botPool.GenerateItems(
        [this](Bot& bot) {
            bot.Init(std::bind_front(&CharactersController::OnBotDead, this));
            // Pooled bots stay hidden until `Enlist` shows them.
            bot.Object().SetActive(false);
        },
        Object());
    _links.respawner->Init([this](Character& character) { RespawnCharacter(character); });
    GameSettings::OnNameChanged().Add(*this, [this] { ShowPlayerIdentity(); });
    GameSettings::OnflagChanged().Add(*this, [this] { OnFlagPlayerChanged(); });
    _links.respawnField->Init([this] { RespawnPlayer(); });
    GetPlayer().Init(std::bind_front(&CharactersController::OnPlayerDead, this));
    GetPlayer().Object().SetActive(false);
}

const Roster& CharactersController::CreateCharacters(Team playerTeam, const Level& level,
                                                     bool tutorialCharacter) {
    _killsCount = 0;
    _deathCount = 0;
    _mvpBadge.Reset();
    _links.respawner->RemoveRespawnPlayer();
    _playerTeam = playerTeam;
    _isTutorialLevelCharacters = tutorialCharacter;
    // `_currentBots` isn't cleared here: the bots of the last match must already have been
    // removed, or they would stay listed beside the new ones and never have gone back to the pool.
    _currentTeams.clear();
    _currentCharacters.clear();
    _points = level.SpawnPoints();
    for (const Ref<PlayerPoint>& point : _points) {
        CreateTeam(*point, level.CharactersCount());
    }
    return _currentCharacters;
}

void CharactersController::ActivateCharacters() {
    GetPlayer().EnableCharacter(_playerTeam, _isTutorialLevelCharacters);
    _killInfoField->EnableInfo();
    for (const Ref<Bot>& bot : _currentBots) {
        bot->EnableCharacter(_playerTeam, _isTutorialLevelCharacters);
    }
    if (_isTutorialLevelCharacters && !_currentBots.empty()) {
        _currentBots.front()->GetBotTarget().EnableFightTarget(false);
    }
}

void CharactersController::DestroyTeamCharacters(Team team) {
    RemoveBots([team](Team botTeam) { return botTeam == team; }, true);
    std::erase(_currentTeams, team);
    if (team == _playerTeam) {
        // The report goes out while the player is still enlisted. Should the receiver take the
        // player off itself, `RemovePlayer` finds the flag cleared and returns. The other teams'
        // reports below are skipped.
        _playerTeamDead();
        RemovePlayer();
        return;
    }
    if (!_isTutorialLevelCharacters) {
        _mvpBadge.Reaward();
    }
    // With three teams, the fall of the first rival leaves two in the list and reports nothing;
    // the fall of the second leaves just the player's team and reports it.
    if (_currentTeams == std::vector{_playerTeam}) {
        _playerTeamLeft();
    }
}

void CharactersController::DestroyTeamCharactersExclude(Team excludeTeam) {
    // A player who is already out gets no second burst of particles.
    if (excludeTeam != _playerTeam && _isPlayerInGame) {
        PlayParticles(GetPlayer());
        RemovePlayer();
    }
    RemoveBots([excludeTeam](Team botTeam) { return botTeam != excludeTeam; }, true);
}

void CharactersController::DestroyCharacters() {
    RemovePlayer();
    RemoveBots([](Team) { return true; }, false);
    _killInfoField->DisableInfo();
    // `_currentCharacters` is left filled, so that `GetPlayerTeam` still answers after the match,
    // until the next `CreateCharacters`.
    _currentTeams.clear();
}

std::vector<Ref<Character>> CharactersController::GetPlayerTeam() const {
    // Throws `std::out_of_range` if no team has been created for the player yet.
    return _currentCharacters.at(_playerTeam);
}

void CharactersController::ShowPlayerIdentity() {
    GetPlayer().SetPlayerInfo(GameSettings::Name(), GameSettings::FlagSprite());
}

void CharactersController::OnFlagPlayerChanged() {
    ShowPlayerIdentity();
    // The player's bots share its flag, so they follow the change; the other teams keep their
    // random ones.
    for (const Ref<Bot>& bot : _currentBots) {
        if (bot->GetTeam() == _playerTeam) {
            bot->SetFlag(GameSettings::FlagSprite());
        }
    }
}

void CharactersController::CreateTeam(const PlayerPoint& point, int size) {
    const Team team = point.GetTeam();
    // A second point would double the team, while `GetSpawnPoint` would go on finding just the
    // first.
    if (_currentCharacters.contains(team)) {
        throw std::invalid_argument(fmt::format("{} has two spawn points", NameOf(team)));
    }
    const bool isPlayerTeam = team == _playerTeam;
    const ui::SpriteRef flag =
        isPlayerTeam ? GameSettings::FlagSprite() : FlagManager::GetRandomFlag();
    _currentTeams.push_back(team);
    std::vector<Ref<Character>>& members = _currentCharacters[team];
    for (int place = 0; place < size; ++place) {
        // For a size of 3, the player's team gets the player at place 0 and bots at places 1 and
        // 2; any other team gets three bots.
        if (isPlayerTeam && place == 0) {
            members.emplace_back(CreatePlayer(point));
        } else {
            members.emplace_back(CreateBot(point, place, flag));
        }
    }
}

Player& CharactersController::CreatePlayer(const PlayerPoint& point) {
    _isPlayerInGame = true;
    Player& player = GetPlayer();
    const WeaponType weapon = WeaponManager::PlayerWeapon();
    // Precedes `GetWeapon`, so that the stats below go to the new weapon and not to the one held
    // before.
    player.SetWeapon(weapon);
    player.GetWeapon().SetStats(
        _links.weaponStats->GetPlayerWeaponStats(weapon, WeaponManager::PlayerWeaponLevel()));
    player.SetCharacterStats(_links.characterStats->GetCharacterStats(true));
    player.GetSkin().SetSkin(_skinController->GetPlayerSkin());
    PlaceAt(player, point, 0);
    ShowPlayerIdentity();
    Enlist(player, point.GetTeam());
    return player;
}

Bot& CharactersController::CreateBot(const PlayerPoint& point, int place,
                                     const ui::SpriteRef& flag) {
    Bot& bot = _links.botPool.RequestItem();
    const WeaponType weapon =
        WeaponManager::GetBotWeapon(LevelController::Instance()->LevelCount());
    bot.SetWeapon(weapon);
    bot.GetWeapon().SetStats(_links.weaponStats->GetBotWeaponStats(weapon));
    bot.SetCharacterStats(_isTutorialLevelCharacters
                              ? BotStats{{kTutorialBotHealth}}
                              : _links.characterStats->GetCharacterStats(false));
    PlaceAt(bot, point, place);
    // Reads the position that `PlaceAt` has just set, so it has to follow that call.
    bot.GetAgent().SetPosition(bot.Position());
    bot.GetSkin().SetSkin(_skinController->GetRandomSkin());
    bot.GenerateNewPlayerInfo(flag);
    Enlist(bot, point.GetTeam());
    _links.botAi->AddBot(bot);
    _currentBots.emplace_back(bot);
    return bot;
}

void CharactersController::Enlist(Character& character, Team team) {
    character.Object().SetActive(true);
    // Both teams are set before the character joins the registries, so that whatever they read of
    // it belongs to this match and not to the bot's last one.
    character.SetTeam(team);
    character.SetPlayerTeam(_playerTeam);
    TargetController::AddCharacter(character);
    _links.botAi->AddTarget(character);
    _mvpBadge.Join(character);
}

const PlayerPoint& CharactersController::GetSpawnPoint(Team team) const {
    for (const Ref<PlayerPoint>& point : _points) {
        if (point->GetTeam() == team) {
            return *point;
        }
    }
    throw std::out_of_range(fmt::format("Cant Find Spawn Point: {}", NameOf(team)));
}

void CharactersController::OnBotDead(Character& bot, TargetType killType, Character* killer) {
    RecordDeath(bot, killType, killer);
    // A tutorial bot isn't queued for a respawn; what follows its death is up to the callback.
    if (_isTutorialLevelCharacters) {
        _botDeadInTutorial();
    } else {
        _links.respawner->RespawnBot(bot, GetRespawnTime(bot));
    }
}

void CharactersController::OnPlayerDead(Character& player, TargetType killType, Character* killer) {
    RecordDeath(player, killType, killer);
    _links.combo->ClearCombo();
    ++_deathCount;
    VibrationController::Instance()->VibrateKillPlayer();
    CameraShake::Shake()->ShakeSmall();
    Analitycs::PlayerDead();
    if (_isTutorialLevelCharacters) {
        // There is no clock to ask and no countdown to watch.
        MethodTimer::Timer()->InvokeFunction([this] { RespawnPlayer(); }, kTutorialRespawn);
    } else if (_levelTimer->GetTimeToEnd() >= kRespawnScreenDelay + kMinTimeToRespawn) {
        // The feed stays paused until `RespawnPlayer` or `RemovePlayer` resumes it. With 7 seconds
        // on the clock the screen is scheduled, and about 6 are left when it opens; with 5.5 the
        // condition fails, and the player stays dead without a respawn being scheduled.
        _killInfoField->PauseAdding();
        MethodTimer::Timer()->InvokeFunction([this] { RespawnPlayerInTime(); },
                                             kRespawnScreenDelay);
    }
}

// Credits the kill, then hides the body whatever the cause. A turret's kill goes to the feed but
// to no character's count. An enemy kill without a known killer, or a death of another type,
// leaves no entry in the feed, just the particles.
void CharactersController::RecordDeath(Character& dead, TargetType killType, Character* killer) {
    if (killType == TargetType::Turret) {
        _killInfoField->AddTurretKill(dead);
    } else if (killType == TargetType::Enemy && killer != nullptr) {
        killer->IncreaseKillAmount();
        if (!_isTutorialLevelCharacters) {
            _mvpBadge.OnKill(*killer);
        }
        // Leaves out the player's own death, even if the player is given as the killer.
        if (killer->IsPlayer() && !dead.IsPlayer()) {
            CelebratePlayerKill();
        }
        _killInfoField->AddCharacterKill(*killer, dead);
    }
    PlayParticles(dead);
    dead.Object().SetActive(false);
}

void CharactersController::CelebratePlayerKill() {
    ++_killsCount;
    CameraShake::Shake()->ShakeMedium();
    VibrationController::Instance()->VibrateKillEnemy();
    Analitycs::PlayerKillEnemy();
    _links.combo->Kill();
}

// Measured from where the character died, so it has to be asked before the respawn moves it. An
// enemy killed 10 units from its spawn point waits 10 seconds, one killed 30 units away waits 3,
// and exactly 25 still counts as near. The player's teammates wait 3 wherever they fall.
float CharactersController::GetRespawnTime(const Character& character) const {
    const Team team = character.GetTeam();
    const float fromHome = Distance(character.Position(), GetSpawnPoint(team).Position());
    return team == _playerTeam || fromHome > kHomeDistance ? kQuickRespawn : kSlowRespawn;
}

void CharactersController::RespawnPlayerInTime() {
    // Asked again because a second has passed since the death: the player's team may have been
    // removed meanwhile, or too little time may be left.
    if (_isPlayerInGame && _levelTimer->GetTimeToEnd() >= kMinTimeToRespawn) {
        _links.respawnField->StartRespawn();
    }
}

void CharactersController::RespawnPlayer() {
    // The tutorial timer and the respawn screen both end up here. Only the death that leads to the
    // screen pauses the feed, but resuming comes first in either case.
    _killInfoField->ResumeAdding();
    RespawnCharacter(GetPlayer());
}

void CharactersController::RespawnCharacter(Character& character) {
    // Bots are held back as well: once the player is out, those still waiting stay hidden when
    // their time comes.
    if (!_isPlayerInGame) {
        return;
    }
    // Takes a random place of the team's point, not the one the character began at. The move comes
    // before the particles, which are played at the character's current position.
    PlaceAt(character, GetSpawnPoint(character.GetTeam()), Random::Range(0, PlayerPoint::kPlaces));
    character.Object().SetActive(true);
    PlayParticles(character);
    character.RespawnCharacter();
}

void CharactersController::RemoveBots(const std::function<bool(Team)>& leaves, bool withParticles) {
    // Walks over a copy, since the loop erases from `_currentBots`; `bot` refers into the copy and
    // so outlives the erasure.
    for (const Ref<Bot>& bot : std::vector(_currentBots)) {
        if (!leaves(bot->GetTeam())) {
            continue;
        }
        if (withParticles) {
            PlayParticles(*bot);
        }
        // The respawner and the bot AI let go of the bot before it returns to the pool, or an old
        // respawn could move a bot that has since been handed out again.
        _links.respawner->RemoveRespawnBot(*bot);
        _links.botAi->RemoveBot(*bot);
        Dismiss(*bot);
        _links.botPool.ReturnItem(*bot);
        std::erase(_currentBots, bot);
    }
}

void CharactersController::RemovePlayer() {
    if (!_isPlayerInGame) {
        return;
    }
    // Cleared first, so that a respawn set off by the steps below is turned away and a second call
    // does nothing.
    _isPlayerInGame = false;
    _links.combo->ClearCombo();
    // The player may leave while dead, with the feed still paused by that death; without this it
    // would stay paused into the next match.
    _killInfoField->ResumeAdding();
    _links.respawner->RemoveRespawnPlayer();
    _links.respawnField->ForceStopRespawn();
    Dismiss(GetPlayer());
}

// Undoes `Enlist` for living and dead characters alike; a dead one is already hidden. The bot or
// player must still be enlisted, as nothing here checks for it.
void CharactersController::Dismiss(Character& character) {
    _mvpBadge.Leave(character);
    character.DisableCharacter();
    character.ReturnWeapon();
    TargetController::RemoveCharacter(character);
    _links.botAi->RemoveTarget(character);
    character.Object().SetActive(false);
}

// Shared by deaths, respawns and removals. The position is read at the call, so it must come
// before a character is moved away.
void CharactersController::PlayParticles(const Character& character) {
    _links.deathParticles->PlayParticle(AddY(character.Position(), kParticlesHeight),
                                        character.GetTeam());
}

}  // namespace overcoat
