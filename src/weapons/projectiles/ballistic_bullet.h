#pragma once

#include "paint/team.h"
#include "platform/content/content_fields.h"
#include "platform/physics/contact_listeners.h"
#include "weapons/projectiles/projectile.h"

namespace overcoat {

class MeshRenderer;
class PaintableObject;
struct Contact;

/// One of the draw operations of `PaintableObject` that paint a circle.
using DrawCircle = void (PaintableObject::*)(Team team, Vec3 position, float radius);

/// How a gun throws its bullets.
struct Ballistics {
    float distance = 0.0F;       ///< The launch speed is the root of 20 times this...
    float distanceRange = 0.0F;  ///< ...give or take this.
    float dropSpeed = 0.0F;      ///< What a bullet loses of its upward speed each second.
    float flySpeed = 1.0F;       ///< Multiplies its speed.
    CONTENT_FIELDS(distance, distanceRange, dropSpeed, flySpeed)
    void Check(const ContentNode& node) const;

    float DrawSpeed() const;
    /// `heading` is flattened; `elevation` is in degrees.
    static Vec3 Velocity(Vec3 heading, float elevation, float speed);
};

/// A drop that flies an arc for a second at most, and paints a circle or hits where it lands: the
/// bullet of the automatic rifle, and the shotgun's pellet.
class BallisticBullet : public Projectile, public TriggerListener {
public:
    struct Shot {
        Vec3 start;
        Vec3 velocity;
        float dropSpeed = 0.0F;
        float flySpeed = 1.0F;
        float damage = 0.0F;
    };

    BallisticBullet(Ref<MeshRenderer> renderer, DrawCircle draw, float drawRadius);

    void Launch(const Shot& shot);

protected:
    float MoveTime() const { return _moveTime; }

private:
    virtual float Damage() const { return _damage; }
    virtual void OnStoppedBy(const Contact& /*contact*/) {}

    void WearColors() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void MoveTo(Vec3 position, Vec3 previous);

    Ref<MeshRenderer> _renderer;
    DrawCircle _draw;
    float _drawRadius;
    Shot _shot;
    float _moveTime = 0.0F;  ///< Seconds since the launch.
};

/// The machine gun's bullet, which hits harder the longer it has flown.
class MachineBullet final : public BallisticBullet {
public:
    using BallisticBullet::BallisticBullet;

private:
    float Damage() const override;
    void OnStoppedBy(const Contact& contact) override;
};

}  // namespace overcoat
