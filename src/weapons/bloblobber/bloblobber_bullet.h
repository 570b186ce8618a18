#pragma once

#include "platform/content/content_fields.h"
#include "platform/physics/contact_listeners.h"
#include "weapons/projectiles/projectile.h"

namespace overcoat {

class MeshRenderer;
class RigidBody;

/// A blob that paints wherever it bounces, and bursts on a target or on its last bounce.
class BloblobberBullet final : public Projectile, public TriggerListener, public CollisionListener {
public:
    struct Settings {
        int collisionAmount = 2;  ///< Bounces before the one that bursts it.
        float lifeTime = 2.0F;    ///< Seconds.
        float stretchFactor =
            1.0F;  ///< The rise or fall in a physics step that doubles its length.
        float maxStretch = 1.0F;
        CONTENT_FIELDS(collisionAmount, lifeTime, stretchFactor, maxStretch)
    };

    BloblobberBullet(const Settings& settings, Ref<RigidBody> body, Ref<MeshRenderer> renderer);

    /// `force` acts for one physics step.
    void ShootBullet(Vec3 start, Vec3 force, float damage);

private:
    void WearColors() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void Bounce();
    void Burst();
    void Splash() const;

    Settings _settings;
    Ref<RigidBody> _body;
    Ref<MeshRenderer> _renderer;
    float _time = 0.0F;
    int _collisionIteration = 0;
    Vec3 _previousPosition;
};

}  // namespace overcoat
