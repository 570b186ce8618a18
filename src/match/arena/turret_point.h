#pragma once

#include "characters/roster/spawn_point.h"

namespace overcoat {

/// Where a turret stands, at the height of its origin. Unless the point's team is `Neutral`, the
/// turret starts full and owned.
class TurretPoint : public SpawnPoint {
public:
    static constexpr float kHeightAboveFloor = 2.6F;

    explicit TurretPoint(Team team, float activateDistance = 20.0F, float detectDot = -1.0F)
        : SpawnPoint(team), _activateDistance(activateDistance), _detectDot(detectDot) {}

    float ActivateDistance() const { return _activateDistance; }
    /// The cosine of the angle from its facing within which it sees; -1 is all round.
    float DetectDot() const { return _detectDot; }

private:
    float _activateDistance;
    float _detectDot;
};

}  // namespace overcoat
