/*
 * Runs a push of the player's bots against one enemy tower at a time. Each frame looks for a
 * living enemy tower near the player; finding one starts a push or keeps the present one alive,
 * and the push ends once the player has been away long enough, respawns, or the tower falls. The
 * push team given to the bot controller is Neutral when there is no push. Bots join at the start
 * of a push or on their own respawn, and are teleported only when neither they nor the chosen
 * point are in view.
 */
#include "match/towers/tower_helper.h"

#include "characters/bot/bot.h"
#include "characters/bot/bot_ai_controller.h"
#include "characters/bot/bot_target.h"
#include "characters/player/player.h"
#include "match/arena/tower_teleport_point.h"
#include "match/cameras/camera_viewport.h"
#include "match/towers/tower.h"
#include "platform/core/time.h"
#include "platform/math/random.h"

namespace overcoat {
namespace {

/// Seconds for which a push outlasts the player's presence.
constexpr float kPushDuration = 5.0F;
/// A team mate that comes back to life joins the push while the player is this near the tower.
constexpr float kRejoinDistance = 20.0F;

bool IsInView(Vec3 position) {
    return CameraViewport::Main()->IsPointInViewport(position);
}

Vec3 GetPositionToTeleport(const TowerTeleportPoint& point) {
    // Each axis shifts by up to half the radius, which keeps even the corners inside it: a radius
    // of 4 gives at most 2 and 2, about 2.83 from the centre.
    const float reach = point.Radius() / 2.0F;
    return point.Position() +
           Vec3{Random::Range(-reach, reach), 0.0F, Random::Range(-reach, reach)};
}

void SendIntoPush(Bot& bot, const TowerTeleportPoint* point) {
    // A bot on screen, or one without a hidden point to go to, keeps its place and only picks its
    // move target again.
    if (point != nullptr && !IsInView(bot.Position())) {
        bot.TeleportToPosition(GetPositionToTeleport(*point));
    }
    bot.GetBotTarget().ForceUpdateMoveTarget();
}

}  // namespace

void TowerHelper::SetBots(const std::vector<Ref<Bot>>& bots) {
    _links.player->OnPlayerRespawn([this] {
        if (_isEnbale) {
            EndPush();
        }
    });
    _currentPushTower = nullptr;
    for (const Ref<Bot>& bot : bots) {
        // Filters by the team given to SetPlayerTeam, which must be set first. The list is
        // appended to, so Clear has to run between matches or the old bots would stay in it.
        if (bot->GetTeam() == _playerTeam) {
            _playerBots.push_back(bot);
        }
        bot->OnRespawn([this](Bot& respawned) { OnBotRespawn(respawned); });
    }
}

void TowerHelper::EnableTowerHelper() {
    _isEnbale = true;
    _lastPushTime = 0.0F;
}

void TowerHelper::RemoveTower(Team team) {
    if (_currentPushTower && _currentPushTower->GetTeam() == team) {
        EndPush();
    }
}

void TowerHelper::Clear() {
    _playerBots.clear();
    _links.botAiController->SetPlayerPushTeam(Team::Neutral);
}

void TowerHelper::DisableTowerHalper() {
    _isEnbale = false;
    _currentPushTower = nullptr;
}

void TowerHelper::OnFrame() {
    if (!_isEnbale) {
        return;
    }
    const Player& player = *_links.player;
    // Takes the first match in list order, not the nearest tower.
    const auto near = std::ranges::find_if(_currentTowers, [&](const Ref<Tower>& tower) {
        return tower->GetTeam() != player.GetTeam() && tower->IsAlive() &&
               Distance(tower->Position(), player.GetTargetPosition()) < _settings.helpDistance;
    });
    if (near != _currentTowers.end()) {
        OnPlayerShootTower(**near);
    }
    if (_currentPushTower) {
        // While the player is near, the timer was set to 0 just above and holds one frame at most;
        // once the player leaves, it adds up to the limit.
        _lastPushTime += Time::Delta();
        if (_lastPushTime >= kPushDuration) {
            EndPush();
        }
    }
}

void TowerHelper::OnPlayerShootTower(Tower& tower) {
    if (tower.GetTeam() == _playerTeam) {
        return;
    }
    _lastPushTime = 0.0F;
    // Staying near the same team's tower only renews the timer. Without this test the bots would
    // be sent again on every frame.
    if (!_currentPushTower || _currentPushTower->GetTeam() != tower.GetTeam()) {
        _currentPushTower = tower;
        TeleportTeammatesToTower(tower.GetTeam());
    }
}

void TowerHelper::OnBotRespawn(Bot& bot) {
    // Measured from the player's own position, so a bot that respawns after the player has moved
    // off is not drawn into a push that is running out.
    if (_isEnbale && bot.GetTeam() == _playerTeam && _currentPushTower &&
        Distance(_links.player->Position(), _currentPushTower->Position()) < kRejoinDistance) {
        SendIntoPush(bot, GetTeleportPoint(_currentPushTower->GetTeam()));
    }
}

void TowerHelper::TeleportTeammatesToTower(Team team) {
    const TowerTeleportPoint* point = GetTeleportPoint(team);
    if (point == nullptr) {
        return;
    }
    _links.botAiController->SetPlayerPushTeam(team);
    // With the player dead the push team is still set, but no bot is moved.
    if (!_links.player->IsAlive()) {
        return;
    }
    for (const Ref<Bot>& bot : _playerBots) {
        SendIntoPush(*bot, point);
    }
}

void TowerHelper::EndPush() {
    _currentPushTower = nullptr;
    _links.botAiController->SetPlayerPushTeam(Team::Neutral);
}

// Null covers both a team without points and one whose points are all in view; callers must check
// for it.
const TowerTeleportPoint* TowerHelper::GetTeleportPoint(Team team) const {
    const auto points = _teleportPoints.find(team);
    if (points == _teleportPoints.end()) {
        return nullptr;
    }
    const auto unseen = std::ranges::find_if_not(
        points->second, [](const auto& point) { return IsInView(point->Position()); });
    return unseen != points->second.end() ? unseen->Get() : nullptr;
}

}  // namespace overcoat
