/*
 * Couples one Bullet rigid body to a scene object. `ReadFromScene` brings in pose, velocity and
 * gravity before a step, and `WriteToScene` hands the result back after it. Both convert through
 * `_localPose`, which leads from the object's pose to that of the native body. `_transformVersion`
 * tells a move made by the game from one that the proxy wrote itself.
 */
#include "platform/physics/detail/body_proxy.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "platform/core/time.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/volume.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace overcoat {
namespace {

/// The share of a ball that is cast ahead of it, so that it stops at a wall however fast it flies.
constexpr float kCoreShare = 0.8F;
/// How far from a wall the centre of a body is put back.
constexpr float kWallClearance = 0.05F;
// Bullet may put a body to sleep once it has stayed below both for a while: units per second here,
// radians per second for the spin.
constexpr float kRestingSpeed = 0.3F;
constexpr float kRestingSpin = 0.6F;

// The share of a velocity that is left after one step. It is held at 0 or above, so a huge drag
// stops a body and does not turn it round.
float Damping(float drag) {
    return Clamp01(1.0F - drag * Time::kPhysicsStep);
}

}  // namespace

// The native body starts with mass 0, which makes it immovable to Bullet; an obstacle stays so,
// and `ApplySettings` gives a body its mass. Without a collider, a unit sphere serves for the
// inertia, and the empty layer mask keeps it from touching anything.
BodyProxy::BodyProxy(btDiscreteDynamicsWorld& world, RigidBody* body, Collider* collider)
    : _world(world),
      _body(body),
      _collider(collider),
      _object(body != nullptr ? body->Object() : collider->Object()),
      _activation(collider != nullptr ? collider->Activation() : 0),
      _colliderShape(collider != nullptr ? collider->PlacedVolume().BulletShape()
                                         : std::make_shared<btSphereShape>(1.0F)),
      _shape(_colliderShape),
      _native(0.0F, nullptr, _shape.get()),
      _transformVersion(_object->TransformVersion()) {
    LayerMask meets;
    if (collider != nullptr) {
        _localPose = collider->PlacedVolume().LocalPose();
        meets = Physics::LayersMeeting(collider->GetLayer());
    }
    // This replaces both `_shape` and `_localPose`, so it must come before the pose is set and the
    // inertia is worked out.
    if (body != nullptr && collider != nullptr) {
        PlaceCentreOfMass();
    }
    _native.setUserPointer(this);
    _native.setCenterOfMassTransform(ScenePose());
    // The values of two surfaces are multiplied, so obstacles leave the choice to the body.
    _native.setRestitution(1.0F);
    _native.setFriction(1.0F);
    if (body != nullptr) {
        ApplySettings();
    }
    // The mass must be set by now, because Bullet sorts static from moving bodies as they are
    // added. Adding also gives the body the world's gravity, which `ReadFromScene` overwrites
    // before the step.
    _world.addRigidBody(&_native, static_cast<int>(LayerMask::Of(_object->GetLayer()).bits),
                        static_cast<int>(meets.bits));
}

BodyProxy::~BodyProxy() {
    _world.removeRigidBody(&_native);
}

BodyProxy& BodyProxy::Of(const btCollisionObject& object) {
    return *static_cast<BodyProxy*>(object.getUserPointer());
}

// Compares activation numbers, not addresses, since a new collider could reuse the address of a
// dead one. The shape is compared too, because a change of scale leaves the number as it is.
bool BodyProxy::StandsFor(const Collider* collider) const {
    if (collider == nullptr) {
        return _activation == 0;
    }
    return collider->Activation() == _activation &&
           collider->PlacedVolume().BulletShape() == _colliderShape;
}

bool BodyProxy::KeepsCentreOf(const RigidBody& body) const {
    return !_collider || body.CentreOfMass() == _centreOfMass;
}

void BodyProxy::ReadFromScene() {
    // The world does not refresh the boxes of resting objects by itself, so a moved one needs its
    // box updated here, and is woken.
    if (_transformVersion != _object->TransformVersion()) {
        _transformVersion = _object->TransformVersion();
        _native.setCenterOfMassTransform(ScenePose());
        _world.updateSingleAabb(&_native);
        _native.activate();
    }
    if (!_body) {
        return;
    }
    // `WriteToScene` stored exactly the native velocities, so a difference means that the game has
    // set one. This must be tested before the damped values are written below.
    if (_body->Velocity() != FromBullet(_native.getLinearVelocity()) ||
        _body->AngularVelocity() != FromBullet(_native.getAngularVelocity())) {
        _native.activate();
    }
    const RigidBody::Settings& settings = _body->GetSettings();
    const float spinKept = settings.freezeRotation ? 0.0F : Damping(settings.angularDrag);
    _native.setLinearVelocity(ToBullet(_body->Velocity() * Damping(settings.drag)));
    _native.setAngularVelocity(ToBullet(_body->AngularVelocity() * spinKept));
    _native.setGravity(
        ToBullet(settings.useGravity ? Physics::Gravity() * settings.gravityScale : Vec3{}));
}

void BodyProxy::WriteToScene() {
    // The check needs the object's pose from before the step, so it runs before the new position
    // is written.
    if (IsAwake() && _collider) {
        UndoPassingThrough();
    }
    _body->SetVelocity(FromBullet(_native.getLinearVelocity()));
    _body->SetAngularVelocity(FromBullet(_native.getAngularVelocity()));
    if (!IsAwake()) {
        return;
    }
    // The native pose is the object's times `_localPose`, so the inverse leads back. With an
    // unrotated offset of (0, 1, 0), a native body at y = 3 puts the object at y = 2.
    const btTransform pose = _native.getWorldTransform() * _localPose.inverse();
    _object->SetPosition(FromBullet(pose.getOrigin()));
    _object->SetRotation(FromBullet(pose.getRotation()));
    // Without this, the next `ReadFromScene` would take the proxy's own write for a move by the
    // game, and the body would never rest.
    _transformVersion = _object->TransformVersion();
}

btTransform BodyProxy::ScenePose() const {
    return ToBullet(_object->Position(), _object->Rotation()) * _localPose;
}

// Casts a ray from the old centre to the new one and, if it meets a solid of another collider,
// puts the centre just in front of it. A centre that went from y = 1 to y = -1 through a floor at
// 0 ends at 0.05. Velocity and rotation stay as they are.
void BodyProxy::UndoPassingThrough() {
    btTransform pose = _native.getWorldTransform();
    const Vec3 from = FromBullet(ScenePose().getOrigin());
    const Vec3 way = FromBullet(pose.getOrigin()) - from;
    const std::optional<RaycastHit> hit = Physics::Raycast(
        from, way, way.Length(), Physics::LayersMeeting(_collider->GetLayer()), Triggers::Ignore);
    if (hit && _collider != hit->collider) {
        pose.setOrigin(ToBullet(hit->point + hit->normal * kWallClearance));
        _native.setCenterOfMassTransform(pose);
    }
}

void BodyProxy::PlaceCentreOfMass() {
    _centreOfMass = _body->CentreOfMass();
    if (!_centreOfMass) {
        return;
    }
    // Shifts the shape the opposite way, so that the native origin falls on the centre of mass.
    // With the collider's pose at y = 1 and the centre at y = 0.2, the child sits at 0.8. The
    // compound does not own its child; `_colliderShape` keeps that alive.
    const btTransform centre(btQuaternion::getIdentity(), ToBullet(*_centreOfMass));
    auto compound = std::make_shared<btCompoundShape>();
    compound->addChildShape(centre.inverse() * _localPose, _colliderShape.get());
    _shape = std::move(compound);
    _native.setCollisionShape(_shape.get());
    _localPose = centre;
}

void BodyProxy::ApplySettings() {
    const RigidBody::Settings& settings = _body->GetSettings();
    btVector3 inertia;
    _shape->calculateLocalInertia(settings.mass, inertia);
    _native.setMassProps(settings.mass, inertia);
    // Setting the mass changes just the local inertia; this turns it into world space for the pose
    // already set.
    _native.updateInertiaTensor();
    _native.setAngularFactor(settings.freezeRotation ? 0.0F : 1.0F);
    _native.setRestitution(settings.bounciness);
    _native.setFriction(settings.friction);
    _native.setSleepingThresholds(kRestingSpeed, kRestingSpin);
    // A ball of radius 0.5 is swept with a core of 0.4, once it moves more than 0.4 in a step. A
    // ball inside a compound does not get here and relies on `UndoPassingThrough`.
    if (_shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const float core = static_cast<const btSphereShape&>(*_shape).getRadius() * kCoreShare;
        _native.setCcdSweptSphereRadius(core);
        _native.setCcdMotionThreshold(core);
    }
    // Nothing can hold up a body without a collider, so it must not fall asleep in mid-air when it
    // is slow.
    if (!_collider) {
        _native.setActivationState(DISABLE_DEACTIVATION);
    }
}

}  // namespace overcoat
