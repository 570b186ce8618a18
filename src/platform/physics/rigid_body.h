#pragma once

#include <optional>

#include "platform/content/content_fields.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace overcoat {

enum class ForceMode {
    Force,           ///< Acts for one physics step: the speed gained is force * step / mass.
    Impulse,         ///< The speed gained is force / mass.
    VelocityChange,  ///< The speed gained is the force itself.
};

/// Lets forces and collisions move its object. The body takes the form of the first collider on
/// the object, if that is solid, and turns about that collider's centre; without one it meets
/// nothing and turns about the object's origin. Moving the object's transform places the body.
class RigidBody : public Component {
public:
    struct Settings {
        float mass = 1.0F;
        float drag = 0.0F;          ///< The share of its speed lost per second.
        float angularDrag = 0.05F;  ///< The share of its spin lost per second.
        float bounciness = 0.0F;    ///< The share of its speed into a surface that it gets back.
        float friction = 0.6F;
        float gravityScale = 1.0F;
        bool useGravity = true;
        bool kinematic = false;
        bool freezeRotation = false;

        OPTIONAL_CONTENT_FIELDS(mass, drag, angularDrag, bounciness, friction, gravityScale,
                                useGravity, kinematic, freezeRotation)
    };

    explicit RigidBody(const Settings& settings);
    ~RigidBody() override;

    const Settings& GetSettings() const { return _settings; }

    /// A kinematic body stays where its transform is put, and ignores forces.
    bool IsKinematic() const { return _settings.kinematic; }
    void SetKinematic(bool kinematic);
    void SetUseGravity(bool useGravity) { _settings.useGravity = useGravity; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity) { _angularVelocity = velocity; }

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// About the world's axes; the body resists as a ball of radius 1 would.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from `origin`, with a strength that fades to nothing at `radius`; a
    /// radius of 0 means that it does not fade.
    void AddExplosionForce(float force, Vec3 origin, float radius,
                           ForceMode mode = ForceMode::Force);

    /// What the body turns about, from the object's origin along its axes, in world units. Without
    /// one it is the centre of the collider.
    void SetCentreOfMass(Vec3 offset) { _centreOfMass = offset; }
    const std::optional<Vec3>& CentreOfMass() const { return _centreOfMass; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetSimulated(bool simulated);

    Settings _settings;
    Vec3 _velocity;
    Vec3 _angularVelocity;
    std::optional<Vec3> _centreOfMass;
    bool _simulated = false;
};

}  // namespace overcoat
