/*
 * Plans a parabola from the barrel to the landing point and uses that one arc for the gun's pitch,
 * the aim line and the grenade itself. PlanFlight has to run before the other two, since they read
 * the stored arc. Grenades come from a pool that is borrowed when the gun gets its owner.
 */
#include "weapons/launchers/grenade_gun.h"

#include "match/cameras/camera_shake.h"
#include "weapons/ai/launcher_ai.h"

namespace overcoat {
namespace {

constexpr float kFlattestHeight = 0.01F;

}  // namespace

GrenadeGun::GrenadeGun(Parts parts, const Settings& settings, const Flight& flight,
                       SceneObject& model, MuzzleSplashes splashes)
    : Launcher(WeaponType::GrenadeGun, std::move(parts), settings,
               {.pushed = model, .pushRate = 1.5F}, std::move(splashes)),
      _flight(flight) {}

void GrenadeGun::SetOwner(Character& owner) {
    Launcher::SetOwner(owner);
    _pool.Borrow();
}

std::unique_ptr<WeaponAI> GrenadeGun::MakeAI(Bot& bot) {
    return std::make_unique<GrenadeGunAI>(bot, *this);
}

float GrenadeGun::PlanFlight() {
    _arc = {Barrel().Position(), LandingPoint()};
    const float share = InverseLerp(MinDistance(), MaxDistance(), _arc.Distance());
    // The peak grows with the range: halfway between the least and greatest distance it is half of
    // maxHeight. At the least distance the share is 0, and the lower bound keeps a slight arc.
    _arc.maxHeight = std::max(_flight.maxHeight * share, kFlattestHeight);
    return _arc.StartAngle();
}

std::vector<Vec3> GrenadeGun::FlightLine() const {
    std::vector<Vec3> points;
    // With a pointsCount of 5 this adds times 0, 0.2, 0.4 and 0.6, and the exact end makes the
    // fifth point. A count of 1 or less leaves only the end.
    for (int point = 0; point + 1 < _flight.pointsCount; ++point) {
        points.push_back(_arc.GetPositionOfTime(static_cast<float>(point) /
                                                static_cast<float>(_flight.pointsCount)));
    }
    points.push_back(_arc.endPosition);
    return points;
}

void GrenadeGun::Launch() {
    if (IsPlayerOwned()) {
        CameraShake::Shake()->ShakeSmall();
    }
    Splashes().PlayRandom();
    _pool->Request<GrenadeGunProjectile>(Owner()).Activate(_arc, ShotDamage(), BlastRadius());
}

}  // namespace overcoat
