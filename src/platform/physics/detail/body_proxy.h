#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/physics/collider.h"

class btDiscreteDynamicsWorld;

namespace overcoat {

class RigidBody;

/// What stands in the simulation for a moving body, or for a solid collider that it may hit.
class BodyProxy {
public:
    /// An obstacle has no `body`, and a body may have no `collider`.
    BodyProxy(btDiscreteDynamicsWorld& world, RigidBody* body, Collider* collider);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy();

    static BodyProxy& Of(const btCollisionObject& object);

    /// False once the collider has been switched, scaled or replaced.
    bool StandsFor(const Collider* collider) const;
    /// False once its body's centre of mass has been moved.
    bool KeepsCentreOf(const RigidBody& body) const;
    Collider* GetCollider() const { return _collider.Get(); }
    bool IsAwake() const { return _native.isActive(); }

    /// Takes over what the game has changed since the last step.
    void ReadFromScene();
    void WriteToScene();

private:
    btTransform ScenePose() const;
    /// A thin body can cross a surface between two steps without ever touching it.
    void UndoPassingThrough();
    void ApplySettings();
    /// Holds the collider's shape off the body's centre of mass, when that is set apart.
    void PlaceCentreOfMass();

    btDiscreteDynamicsWorld& _world;
    Ref<RigidBody> _body;
    Ref<Collider> _collider;
    Ref<SceneObject> _object;
    std::uint64_t _activation;
    std::shared_ptr<btCollisionShape> _colliderShape;
    std::shared_ptr<btCollisionShape> _shape;  ///< The collider's, or a compound that holds it.
    std::optional<Vec3> _centreOfMass;
    btTransform _localPose = btTransform::getIdentity();
    btRigidBody _native;
    std::uint32_t _transformVersion;
};

}  // namespace overcoat
