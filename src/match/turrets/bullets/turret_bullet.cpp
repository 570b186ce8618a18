/*
 * Decides what a turret's bullet does to whatever it touches. A character is hurt, a paintable
 * platform is painted, and anything else just stops the bullet. In each case the shooter is told
 * the position and the mover ends the flight, which comes back through `BulletFlyEnd` and hands
 * the bullet to the shooter.
 */
#include "match/turrets/bullets/turret_bullet.h"

#include "characters/model/character.h"
#include "characters/model/character_hit_collider.h"
#include "foundation/objects/cache_controller.h"
#include "match/turrets/bullets/turret_bullet_mover.h"
#include "match/turrets/turret_shooter.h"
#include "paint/colors/color_container.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/physics/collider.h"
#include "platform/render/components/renderer.h"

namespace overcoat {
namespace {

constexpr float kDamage = 20.0F;
constexpr float kPaintRadius = 5.0F;

}  // namespace

// Only notes the team; the colour is applied by `SetTeam`.
void TurretBullet::Init(TurretShooter& shooter, Team team) {
    _turretShooter = shooter;
    _mover = Object().Get<TurretBulletMover>();
    _mover->Init(*this);
    _characterType = team;
}

void TurretBullet::SetTeam(Team team) {
    _characterType = team;
    ColorContainer::Instance()->GetPourColor(team).ApplyTo(Object().Get<Renderer>().Properties());
}

// Called by the mover, whether the flight ended by contact or by running out of time.
void TurretBullet::BulletFlyEnd() {
    _turretShooter->ReturnBullet(*this);
}

void TurretBullet::OnTriggerEnter(Collider& other) {
    const Vec3 position = Object().Position();
    if (other.GetLayer() == Layer::Named("CharacterHitCollider")) {
        // An object that isn't in the cache takes no damage, but still ends the bullet.
        if (const auto* hit = CacheController::GetCharacterHitCollider(other.Object())) {
            hit->GetCharacter().HitCharacterByTurret(kDamage);
        }
    } else if (other.GetLayer() == Layer::Named("PaintablePlatform")) {
        if (PaintableObject* floor = CacheController::GetPaintedObject(other.Object())) {
            floor->DrawByPistol(_characterType, position, position, kPaintRadius);
        }
    }
    BulletCollided(position);
}

void TurretBullet::BulletCollided(Vec3 position) {
    _turretShooter->BulletCollided(position);
    // This switches the bullet off, which drops its further contacts of this step.
    _mover->FlyIsEnd();
}

}  // namespace overcoat
