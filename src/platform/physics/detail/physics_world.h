#pragma once

#include "platform/physics/detail/collider_set.h"
#include "platform/physics/detail/dynamics.h"
#include "platform/physics/detail/trigger_tracker.h"

namespace overcoat {

/// The run's physics. Each step moves the bodies, then reports collisions, then triggers.
class PhysicsWorld {
public:
    PhysicsWorld();

    static PhysicsWorld& Get();

    const Vec3 gravity;
    ColliderSet colliders;
    Dynamics dynamics;

private:
    void Step();

    TriggerTracker _triggers;
};

}  // namespace overcoat
