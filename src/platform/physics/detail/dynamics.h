#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "platform/physics/detail/collider_set.h"

namespace overcoat {

class BodyProxy;
class RigidBody;

/// Moves the rigid bodies and reports their collisions. It costs next to nothing while they rest.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);
    void Step(ColliderSet& colliders);

private:
    struct Simulation;

    struct Body {
        RigidBody* component = nullptr;
        std::unique_ptr<BodyProxy> proxy;  ///< Made at its first step.
    };

    /// Returns whether any body is awake.
    bool UpdateBodies();
    void UpdateObstacles(ColliderSet& colliders);
    void ReportCollisions();

    std::unique_ptr<Simulation> _simulation;
    std::map<std::uint64_t, Body> _bodies;                           ///< By order of creation.
    std::map<std::uint64_t, std::unique_ptr<BodyProxy>> _obstacles;  ///< By activation number.
    std::set<PairKey> _touching;
};

}  // namespace overcoat
