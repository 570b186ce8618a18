#pragma once

#include "paint/team.h"
#include "platform/scene/component.h"

namespace overcoat {

/// A place near a team's tower where the player's team mates appear to help attack it.
class TowerTeleportPoint : public Component {
public:
    TowerTeleportPoint(Team team, float radius) : _team(team), _radius(radius) {}

    /// The owner of the tower.
    Team GetTeam() const { return _team; }
    float Radius() const { return _radius; }
    Vec3 Position() const { return Object().Position(); }

private:
    Team _team;
    float _radius;
};

}  // namespace overcoat
