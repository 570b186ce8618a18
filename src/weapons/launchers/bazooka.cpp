/*
 * Fires a rocket from the barrel to a point a set height above the landing point that the launcher
 * has found. The gun's pitch is a fixed setting, so planning the flight computes nothing, and the
 * aim line is just its two ends.
 */
#include "weapons/launchers/bazooka.h"

#include "match/cameras/camera_shake.h"
#include "weapons/ai/launcher_ai.h"
#include "weapons/launchers/bazooka_projectile.h"
#include "weapons/projectiles/projectile_container.h"

namespace overcoat {

Bazooka::Bazooka(Parts parts, const Settings& settings, const Flight& flight, SceneObject& model,
                 MuzzleSplashes splashes)
    : Launcher(WeaponType::Bazooka, std::move(parts), settings,
               {.pushed = model, .kickAngle = 20.0F, .kickRate = 1.5F, .pushRate = 1.5F},
               std::move(splashes)),
      _flight(flight) {}

std::unique_ptr<WeaponAI> Bazooka::MakeAI(Bot& bot) {
    return std::make_unique<BazookaAI>(bot, *this);
}

std::vector<Vec3> Bazooka::FlightLine() const {
    return {Barrel().Position(), LandingPoint()};
}

void Bazooka::Launch() {
    if (IsPlayerOwned()) {
        CameraShake::Shake()->ShakeMedium();
    }
    // The full range goes along with the two ends because the rocket times its flight as a share
    // of it.
    WeaponProjectiles::Instance()->Rockets().Request<BazookaProjectile>(Owner()).Activate(
        Barrel().Position(), EndPosition(), ShotDamage(), BlastRadius(), MaxDistance());
    Splashes().PlayAll();
}

}  // namespace overcoat
