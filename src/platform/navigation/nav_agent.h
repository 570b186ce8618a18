#pragma once

#include <memory>
#include <optional>

#include "platform/content/content_fields.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace overcoat {

class Corridor;

/// The off-mesh link at which an agent waits, in the direction in which it wants to cross.
struct LinkCrossing {
    int linkId = 0;  ///< For `Navigation::SetLinkCostOverride`.
    int area = 0;
    Vec3 start;
    Vec3 end;
};

/// Walks its object over the navigation mesh towards a destination, around other agents. It takes
/// its place from the transform when it is switched on and when something else moves the object,
/// and it forgets its destination when it is switched off.
class NavAgent : public Component {
public:
    struct Settings {
        float speed = 12.0F;          ///< Units per second.
        float acceleration = 60.0F;   ///< Units per second squared.
        float angularSpeed = 360.0F;  ///< Degrees per second.
        float radius = 1.5F;          ///< The room that it wants among other agents.
        float stoppingDistance = 0.0F;

        OPTIONAL_CONTENT_FIELDS(speed, acceleration, angularSpeed, radius, stoppingDistance)
    };

    explicit NavAgent(const Settings& settings);
    ~NavAgent() override;

    void SetSpeed(float speed) { _settings.speed = speed; }
    void SetStoppingDistance(float distance) { _settings.stoppingDistance = distance; }
    /// While off, the agent walks on without its object, which catches up afterwards.
    void SetUpdatePosition(bool update);
    /// Whether it turns its object to face the way it walks; on at first.
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    /// Plans a path at once; towards an unreachable place, as far as it leads.
    void SetDestination(Vec3 destination);
    /// Puts the agent and its object there, off any link, and keeps the destination. Also works
    /// while the agent is off.
    void Warp(Vec3 position);
    Vec3 Velocity() const { return _velocity; }

    /// Set while the agent waits at a link. It leaves the object alone until `CompleteLink`; a new
    /// destination turns it away from the link only if the object has not been moved yet.
    const std::optional<LinkCrossing>& CurrentLink() const { return _link; }
    /// Puts the agent at the link's end, from where it walks on. Does nothing off a link.
    void CompleteLink();

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    bool WasObjectMoved() const;
    /// Follows changes of the mesh and of the object's position; false while off the mesh.
    bool KeepOnMesh();
    void TakePlace(Vec3 position);
    /// The velocity that it would choose if it were alone.
    Vec3 WishedVelocity();
    void Advance(Vec3 wishedVelocity, Vec3 push, float seconds);
    void WriteTransform();

    Settings _settings;
    std::unique_ptr<Corridor> _corridor;
    std::optional<Vec3> _destination;
    std::optional<LinkCrossing> _link;
    Vec3 _velocity;
    Vec3 _objectPosition;  ///< Where the agent last saw or put its object.
    bool _updatePosition = true;
    bool _updateRotation = true;
    bool _inCrowd = false;
};

}  // namespace overcoat
