#pragma once

#include "paint/team.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Marks a place of an arena, and the team that it belongs to.
class SpawnPoint : public Component {
public:
    explicit SpawnPoint(Team team) : _team(team) {}

    Team GetTeam() const { return _team; }
    Vec3 Position() const { return Object().Position(); }
    Quat Rotation() const { return Object().Rotation(); }
    Vec3 Right() const { return Object().Right(); }

private:
    Team _team;
};

/// Where a team's characters start and come back.
class PlayerPoint : public SpawnPoint {
public:
    static constexpr int kPlaces = 5;

    explicit PlayerPoint(Team team, bool randomizePosition = true)
        : SpawnPoint(team), _randomizePosition(randomizePosition) {}

    /// Whether characters spread to both sides of the point.
    bool RandomizePosition() const { return _randomizePosition; }
    /// Place 0 is the point itself; the others alternate between its right and its left.
    Vec3 PlacePosition(int place) const;

private:
    bool _randomizePosition;
};

}  // namespace overcoat
