#pragma once

#include "paint/team.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class Turret;
class TurretBullet;
class TurretBulletPool;

/// Fires a turret's bullets while it is active.
class TurretShooter : public Component {
public:
    struct Settings {
        float shootFrequency = 1.0F;  ///< Seconds from being activated to the shot.

        CONTENT_FIELDS(shootFrequency)
    };

    struct Links {
        Ref<TurretBulletPool> bulletPool;
        Ref<SceneObject> shootPoint;   ///< The muzzle.
        Ref<SceneObject> directPoint;  ///< In front of the muzzle.
    };

    TurretShooter(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    void Init(Turret& turret);
    void SetTeam(Team team);
    /// Starts the wait for a shot anew.
    void ActivateShooter();
    void DeactivateShooter() { _isActive = false; }

    /// Lets the turret follow its target again.
    void Shooted();
    void BulletCollided(Vec3 position);
    void ReturnBullet(TurretBullet& bullet);

private:
    void OnAfterFrame() override;
    void Shoot();

    Settings _settings;
    Links _links;
    Ref<Turret> _turret;
    float _shootTime = 0.0F;
    bool _isActive = false;
};

}  // namespace overcoat
