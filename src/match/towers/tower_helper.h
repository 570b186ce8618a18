#pragma once

#include <vector>

#include "paint/level.h"
#include "paint/team.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class Bot;
class BotAiController;
class Player;
class Tower;

/// Sends the player's team mates against the enemy tower that the player has come close to, and
/// brings those that are out of view straight there.
class TowerHelper : public Component {
public:
    struct Settings {
        float helpDistance = 0.0F;

        CONTENT_FIELDS(helpDistance)
    };

    struct Links {
        Ref<Player> player;
        Ref<BotAiController> botAiController;
    };

    TowerHelper(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    // Set for each match, in this order.
    void SetPlayerTeam(Team team) { _playerTeam = team; }
    void SetTowers(std::vector<Ref<Tower>> towers) { _currentTowers = std::move(towers); }
    void SetTeleportPoints(Level::TeleportPointMap points) { _teleportPoints = std::move(points); }
    /// Also takes over the respawn callbacks of the bots and of the player.
    void SetBots(const std::vector<Ref<Bot>>& bots);
    void EnableTowerHelper();

    /// That team's tower has fallen.
    void RemoveTower(Team team);
    void Clear();
    void DisableTowerHalper();

private:
    void OnFrame() override;
    void OnPlayerShootTower(Tower& tower);
    void OnBotRespawn(Bot& bot);
    void TeleportTeammatesToTower(Team team);
    void EndPush();
    /// The first of the team's points that is out of view, or null.
    const TowerTeleportPoint* GetTeleportPoint(Team team) const;

    Settings _settings;
    Links _links;
    std::vector<Ref<Tower>> _currentTowers;
    Level::TeleportPointMap _teleportPoints;
    std::vector<Ref<Bot>> _playerBots;
    Ref<Tower> _currentPushTower;
    Team _playerTeam = Team::Team1;
    float _lastPushTime = 0.0F;  ///< Seconds since the player was last close to that tower.
    bool _isEnbale = false;
};

}  // namespace overcoat
