/*
 * Runs physics once per frame in the physics phase: colliders are refiled first, so that dynamics
 * and then triggers work on the refreshed set.
 */
#include "platform/physics/detail/physics_world.h"

#include "platform/content/content.h"
#include "platform/core/runtime.h"

namespace overcoat {

PhysicsWorld::PhysicsWorld() : gravity(Content::Load("tuning/physics.json").Read<Vec3>("gravity")) {
    Runtime::OnPhase(FramePhase::Physics, [this] { Step(); });
}

PhysicsWorld& PhysicsWorld::Get() {
    return Runtime::Service<PhysicsWorld>();
}

void PhysicsWorld::Step() {
    colliders.Refile();
    dynamics.Step(colliders);
    _triggers.Step(colliders);
}

}  // namespace overcoat
