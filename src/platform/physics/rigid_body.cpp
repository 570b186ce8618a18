/*
 * Turns pushes into changes of velocity and keeps a body's entry in the physics world in step with
 * its state. Forces, torques and explosions all become a gain in speed that is added to the stored
 * velocity at once. Enabling, disabling, the kinematic switch and the destructor go through
 * `SetSimulated`, whose flag lets repeated requests pass without a second add or remove.
 */
#include "platform/physics/rigid_body.h"

#include <stdexcept>

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/physics_world.h"

namespace overcoat {
namespace {

/// The moment of inertia of a solid ball of mass 1 and radius 1.
constexpr float kBallInertia = 0.4F;

// With a resistance of 2, a push of 10 gains 5 as an impulse, 5 times the step as a force, and 10
// as a velocity change.
Vec3 SpeedGained(Vec3 push, ForceMode mode, float resistance) {
    if (mode == ForceMode::VelocityChange) {
        return push;
    }
    return push * (mode == ForceMode::Force ? Time::kPhysicsStep : 1.0F) / resistance;
}

}  // namespace

RigidBody::RigidBody(const Settings& settings) : _settings(settings) {
    if (settings.mass <= 0.0F) {
        throw std::invalid_argument("A rigid body needs a mass above 0");
    }
}

RigidBody::~RigidBody() {
    SetSimulated(false);
}

void RigidBody::SetKinematic(bool kinematic) {
    _settings.kinematic = kinematic;
    // A body that is off stays out of the simulation here; `OnEnable` reads the new setting later.
    SetSimulated(IsLive() && !kinematic);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!IsKinematic()) {
        _velocity += SpeedGained(force, mode, _settings.mass);
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!IsKinematic()) {
        _angularVelocity += SpeedGained(torque, mode, _settings.mass * kBallInertia);
    }
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, ForceMode mode) {
    const Collider* collider = Object().Find<Collider>();
    const Vec3 center =
        collider != nullptr ? collider->WorldBounds().Center() : Object().Position();
    const Vec3 away = center - origin;
    // With a radius of 4, a body 1 away takes 0.75 of the force, and one beyond 4 takes none.
    const float share = radius > 0.0F ? Clamp01(1.0F - away.Length() / radius) : 1.0F;
    AddForce(away.Normalized() * force * share, mode);
}

void RigidBody::OnEnable() {
    SetSimulated(!IsKinematic());
}

void RigidBody::OnDisable() {
    SetSimulated(false);
}

void RigidBody::SetSimulated(bool simulated) {
    if (_simulated == simulated) {
        return;
    }
    // First, because it may throw, and the destructor must then have nothing to undo.
    Dynamics& dynamics = PhysicsWorld::Get().dynamics;
    _simulated = simulated;
    if (simulated) {
        dynamics.Add(*this);
    } else {
        dynamics.Remove(*this);
    }
}

}  // namespace overcoat
