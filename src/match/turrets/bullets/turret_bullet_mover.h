#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class TurretBullet;

/// Flies a turret's bullet along a line that bends down, the sooner the nearer the target was.
class TurretBulletMover : public Component {
public:
    struct Settings {
        /// What the height of the direction, of length 1 at first, loses in a second: for a far
        /// target, and for one at the muzzle.
        float minDropSpeed = 0.0F;
        float maxDropSpeed = 0.0F;
        float flySpeed = 0.0F;     ///< Units per second.
        float flyDuration = 0.0F;  ///< Seconds.

        CONTENT_FIELDS(minDropSpeed, maxDropSpeed, flySpeed, flyDuration)
    };

    explicit TurretBulletMover(const Settings& settings) : _settings(settings) {}

    void Init(TurretBullet& bullet);
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void SetDirection(Vec3 direction) { _flyDirection = direction; }
    void RotateToDirection() { Object().SetForward(_flyDirection); }

    void StartFly(float nearAmount);
    /// Returns the bullet to its pool, once.
    void FlyIsEnd();
    void StopFly() { FlyIsEnd(); }

private:
    void OnFrame() override;

    Settings _settings;
    Ref<TurretBullet> _turretBullet;
    Vec3 _flyDirection;
    float _nearAmount = 0.0F;
    float _flyTime = 0.0F;
    bool _isFly = false;
};

}  // namespace overcoat
