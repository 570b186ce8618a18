#pragma once

#include "paint/team.h"
#include "platform/physics/contact_listeners.h"
#include "platform/scene/component.h"

namespace overcoat {

class TurretBulletMover;
class TurretShooter;

/// A turret's ball of paint, on an object with a trigger, a renderer and a `TurretBulletMover`.
/// The first thing that it touches ends it: it paints a floor, and hurts a character of any team.
class TurretBullet : public Component, public TriggerListener {
public:
    void Init(TurretShooter& shooter, Team team);
    /// Also colours it.
    void SetTeam(Team team);
    /// The owner of the paint that it carries.
    Team CharacterType() const { return _characterType; }
    TurretBulletMover& Mover() const { return *_mover; }

    /// Goes back to its pool.
    void BulletFlyEnd();

private:
    void OnTriggerEnter(Collider& other) override;
    void BulletCollided(Vec3 position);

    Ref<TurretShooter> _turretShooter;
    Ref<TurretBulletMover> _mover;
    Team _characterType = Team::Neutral;
};

}  // namespace overcoat
