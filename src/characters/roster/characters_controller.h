#pragma once

#include <functional>
#include <map>
#include <vector>

#include "characters/bot/bot_pool.h"
#include "characters/model/random_player_info.h"
#include "characters/roster/mvp_badge.h"
#include "characters/targets/targetable.h"
#include "platform/scene/component.h"

namespace overcoat {

class BotAiController;
class CharacterRespawner;
class CharcterStatsManager;
class Combo;
class DeathParticlesPool;
class KillInfoField;
class Level;
class LevelTimer;
class Player;
class PlayerPoint;
class RespawnField;
class SkinController;
class WeaponStatsManager;

/// The characters of a match by team, each in the order of its places; the player comes first.
using Roster = std::map<Team, std::vector<Ref<Character>>>;

/// Puts a match's characters on the arena, sees to their deaths and respawns, and takes them off.
class CharactersController : public Component {
public:
    struct Links {
        Ref<Player> player;
        BotPool botPool;
        Ref<BotAiController> botAi;
        Ref<CharacterRespawner> respawner;
        Ref<DeathParticlesPool> deathParticles;
        Ref<WeaponStatsManager> weaponStats;
        Ref<CharcterStatsManager> characterStats;
        Ref<RespawnField> respawnField;
        Ref<Combo> combo;
    };

    explicit CharactersController(Links links) : _links(std::move(links)) {}

    /// What is built after the characters; both are due before `Init`.
    void Link(Ref<KillInfoField> killInfoField, Ref<LevelTimer> levelTimer);
    void Link(Ref<SkinController> skinController) { _skinController = skinController; }

    /// Once in a run. The three reports: a bot died in the tutorial, only the player's team is
    /// left, and the player's team is out.
    void Init(Action botDeadInTutorial, Action playerTeamLeft, Action playerTeamDead);

    /// Fills every team that has a spawn point. The characters stand still until they are
    /// activated.
    const Roster& CreateCharacters(Team playerTeam, const Level& level, bool tutorialCharacter);
    void ActivateCharacters();

    /// For a team whose tower fell.
    void DestroyTeamCharacters(Team team);
    /// Leaves only the winners, and reports nothing.
    void DestroyTeamCharactersExclude(Team excludeTeam);
    void DestroyCharacters();

    Player& GetPlayer() const { return *_links.player; }
    /// Those who began the current or the last match in the player's team.
    std::vector<Ref<Character>> GetPlayerTeam() const;
    /// The bots still in the match, dead or alive, in the order of their creation.
    const std::vector<Ref<Bot>>& CurrentBots() const { return _currentBots; }
    /// The player's, in this match.
    int KillsCount() const { return _killsCount; }
    int DeathCount() const { return _deathCount; }

private:
    void ShowPlayerIdentity();
    void OnFlagPlayerChanged();

    void CreateTeam(const PlayerPoint& point, int size);
    Player& CreatePlayer(const PlayerPoint& point);
    Bot& CreateBot(const PlayerPoint& point, int place, const ui::SpriteRef& flag);
    void Enlist(Character& character, Team team);
    /// Throws when the team has none.
    const PlayerPoint& GetSpawnPoint(Team team) const;

    void OnBotDead(Character& bot, TargetType killType, Character* killer);
    void OnPlayerDead(Character& player, TargetType killType, Character* killer);
    void RecordDeath(Character& dead, TargetType killType, Character* killer);
    void CelebratePlayerKill();
    /// Seconds.
    float GetRespawnTime(const Character& character) const;
    void RespawnPlayerInTime();
    void RespawnPlayer();
    void RespawnCharacter(Character& character);

    void RemoveBots(const std::function<bool(Team)>& leaves, bool withParticles);
    void RemovePlayer();
    void Dismiss(Character& character);
    void PlayParticles(const Character& character);

    Links _links;
    Ref<KillInfoField> _killInfoField;
    Ref<LevelTimer> _levelTimer;
    Ref<SkinController> _skinController;
    Action _botDeadInTutorial;
    Action _playerTeamLeft;
    Action _playerTeamDead;

    std::vector<Ref<PlayerPoint>> _points;
    std::vector<Team> _currentTeams;  ///< Those still in the match.
    Roster _currentCharacters;
    std::vector<Ref<Bot>> _currentBots;
    MvpBadge _mvpBadge;
    Team _playerTeam = Team::Team1;
    bool _isTutorialLevelCharacters = false;
    bool _isPlayerInGame = false;  ///< Also while dead. Without the player, nobody respawns.
    int _killsCount = 0;
    int _deathCount = 0;
};

}  // namespace overcoat
