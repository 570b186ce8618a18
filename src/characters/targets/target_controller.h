#pragma once

#include "characters/targets/targetable.h"

namespace overcoat {

/// The registry of a match's characters, towers and turrets, and the searches for something to
/// shoot at. Searches answer null when nothing qualifies. `position` and `forward` are the asker's,
/// and a character counts only between `minYOffset` and `maxYOffset` above it, and in sight.
class TargetController {
public:
    /// While on, and before the first call, only the player's team fights towers.
    static void EnableWinHack(bool enable);
    static void SetPLayerTeam(Team team);

    static void AddCharacter(ITargetable& target);
    static void AddTower(ITargetable& target);
    static void AddTurret(ITargetable& target);
    static void RemoveCharacter(ITargetable& target);
    static void RemoveTower(ITargetable& target);
    static void RemoveTurret(ITargetable& target);
    static void ClearAllTargets();

    /// The first registered enemy within `distance`, else a tower or else a turret close ahead.
    static ITargetable* TryGetTarget(Vec3 position, float distance, float minYOffset,
                                     float maxYOffset, Team team, Vec3 forward);
    /// For a shot by a tap: the nearest enemy, else the last registered tower in range, else the
    /// nearest turret.
    static ITargetable* TryGetTargetForAutoShoot(Vec3 position, Vec3 forward, float maxDistance,
                                                 float minYOffset, float maxYOffset, Team team);
    /// The first registered enemy in range, if the cosine of its bearing is above `detectDot`.
    static ITargetable* TryGetCharacterTargetForTurret(Vec3 position, float distance, Team team,
                                                       Vec3 forward, float detectDot);
};

}  // namespace overcoat
