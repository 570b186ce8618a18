#pragma once

#include "paint/team.h"
#include "platform/math/vector.h"

namespace overcoat {

class SceneObject;

/// The kinds of target; also what dealt a character's last hit.
enum class TargetType {
    Tower,
    Turret,
    RandomP,  ///< A point on the navigation mesh.
    Enemy,    ///< A character.
};

/// Anything that can be aimed at or walked to in a match.
class ITargetable {
public:
    virtual ~ITargetable() = default;

    virtual TargetType GetTargetType() const = 0;
    virtual void InitTarget(TargetType targetType) = 0;
    /// The world position for every test of distance, height and direction.
    virtual Vec3 GetTargetPosition() const = 0;
    virtual Team GetTeam() const = 0;
    virtual Vec3 GetForward() const = 0;
    /// Whether a member of `team` may choose this target now.
    virtual bool CanBeTargetForTeam(Team team) const = 0;
    /// Shows the highlight of the player's current target.
    virtual void TergetOfPlayer() = 0;
    virtual void UndoAsPlayerTarget() = 0;
    /// Null for a target that is no object.
    virtual SceneObject* GetTargetTransform() const = 0;
    /// Whether its own team's bots should go to it before anything else.
    virtual bool IsPriorityTarget() const = 0;
};

}  // namespace overcoat
