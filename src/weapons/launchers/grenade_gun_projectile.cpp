/*
 * Moves a grenade along a parabola at a steady speed over the ground and bursts it at the end. The
 * arc is copied on activation, so the gun may plan its next throw while this one flies. Each frame
 * advances a time from 0 to 1, and the arc turns it into a position.
 */
#include "weapons/launchers/grenade_gun_projectile.h"

#include "characters/model/character.h"
#include "characters/targets/aim_math.h"
#include "foundation/math/custom_extentions.h"
#include "foundation/sound/sound_controller.h"
#include "paint/splashes/splash_cotroller.h"
#include "paint/surfaces/paintable_object.h"
#include "weapons/hits/collision_controller.h"
#include "weapons/timing.h"

namespace overcoat {

float ParabaloidSettings::Distance() const {
    return IgnoreY(endPosition - startPosition).Length();
}

float ParabaloidSettings::StartAngle() const {
    return Parabaloid::GetAngle(maxHeight, endPosition.y - startPosition.y, Distance());
}

Vec3 ParabaloidSettings::GetPositionOfTime(float time) const {
    // The straight line supplies x and z only; its height is replaced by the parabola's, which is
    // counted from the start.
    Vec3 position = Lerp(startPosition, endPosition, time);
    position.y = startPosition.y + Parabaloid::GetHeight(maxHeight, endPosition.y - startPosition.y,
                                                         Distance(), time);
    return position;
}

GrenadeGunProjectile::GrenadeGunProjectile(float flySpeed, Ref<MeshRenderer> renderer)
    : BlastProjectile(&PaintableObject::DrawByGrenadeGun, {std::move(renderer)}),
      _flySpeed(flySpeed) {}

void GrenadeGunProjectile::Activate(const ParabaloidSettings& arc, float damage, float radius) {
    _arc = arc;
    _time = 0.0F;
    Lounch(arc.startPosition, damage, radius);
}

bool GrenadeGunProjectile::IsStoppedBy(const Contact& contact) const {
    // Characters are ruled out before Stops is asked, so neither friend nor enemy ends the flight.
    // The blast can still hurt enemies near the landing point.
    return contact.character == nullptr && contact.Stops(Owner());
}

void GrenadeGunProjectile::ShowBlast(Vec3 position, bool /*isOnScreen*/) {
    SoundController::Sounds()->PlayBazookaProjectileExplosionSound();
    SplashCotroller::Instance()->RequestGrenadeGunBulletExplosion(position, Owner().GetTeam());
}

void GrenadeGunProjectile::OnFrame() {
    // The duration follows from ground distance alone: 20 units at a flySpeed of 10 take 2
    // seconds, however high the arc.
    const bool hasArrived = AdvanceProgress(_time, _arc.Distance() / _flySpeed);
    FlyTo(_arc.GetPositionOfTime(_time));
    if (hasArrived) {
        FlyComplete();
    }
}

}  // namespace overcoat
