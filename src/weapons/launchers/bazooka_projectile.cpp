/*
 * Flies a rocket along a path worked out in advance and bursts it on arrival or on contact. The
 * mover first turns the shot's length into a duration, then each frame turns elapsed progress into
 * a position. SetProperties must therefore run before Move and Position. The projectile adds the
 * flame, the flight sound and the look of the blast.
 */
#include "weapons/launchers/bazooka_projectile.h"

#include "characters/model/character.h"
#include "foundation/sound/sound_controller.h"
#include "paint/splashes/splash_cotroller.h"
#include "paint/surfaces/paintable_object.h"
#include "weapons/hits/collision_controller.h"
#include "weapons/timing.h"

namespace overcoat {

// These limits keep the mover's divisions finite: a start speed of 0, or a force time of 0 or 1,
// would make a divisor zero. A start speed of 1 would leave no acceleration to divide by.
void BazookaProjectileMover::Settings::Check(const ContentNode& node) const {
    constexpr std::string_view kRule = "must lie strictly between 0 and 1";
    node["startSpeed"].Require(startSpeed > 0.0F && startSpeed < 1.0F, kRule);
    node["startForceTime"].Require(startForceTime > 0.0F && startForceTime < 1.0F, kRule);
    node["moveSpeed"].Require(moveSpeed > 0.0F, "must be above 0");
}

void BazookaProjectileMover::SetProperties(Vec3 start, Vec3 end, float maxDistance) {
    _start = start;
    _end = end;
    _distanceFactor = Distance(start, end) / maxDistance;
    _progress = 0.0F;

    const float speed = _settings.startSpeed;
    // What is left of the distance when the rocket lights. With speed 0.5 and force time 0.3, a
    // full-range shot has 1 - 0.15 = 0.85 left, and its duration comes to 1. A shot of a tenth of
    // the range has less than nothing left: it never accelerates and takes 0.1 / 0.5 = 0.2.
    const float underPower = _distanceFactor - speed * _settings.startForceTime;
    if (underPower > 0.0F) {
        const float finalSpeed = std::sqrt(speed * speed + 2.0F * Acceleration() * underPower);
        _moveDuration = _settings.startForceTime + (finalSpeed - speed) / Acceleration();
    } else {
        _moveDuration = _distanceFactor / speed;
    }
}

bool BazookaProjectileMover::Move() {
    // Dividing by moveSpeed turns the duration into seconds: at moveSpeed 2 a full-range shot
    // takes half a second.
    return AdvanceProgress(_progress, _moveDuration / _settings.moveSpeed);
}

Vec3 BazookaProjectileMover::Position() const {
    const float time = _moveDuration * _progress;
    const float burning = std::max(time - _settings.startForceTime, 0.0F);
    const float travel = _settings.startSpeed * time + Acceleration() * burning * burning / 2.0F;
    // The sine peaks halfway to the lighting time and is back at zero when the rocket lights. The
    // second factor fades the swing out towards time 1.
    const float hop = std::sin(kPi * time / _settings.startForceTime) * Clamp01(1.0F - time * time);
    // Travel is a share of full range, so it is rescaled by this shot's own share to run from
    // start to end.
    return Lerp(_start, _end, InverseLerp(0.0F, _distanceFactor, travel)) +
           Vec3::Up() * (_settings.heightOffset * hop);
}

// Such that a shot at full range arrives at time 1.
float BazookaProjectileMover::Acceleration() const {
    const float burnTime = 1.0F - _settings.startForceTime;
    return 2.0F * (1.0F - _settings.startSpeed) / (burnTime * burnTime);
}

BazookaProjectile::BazookaProjectile(const BazookaProjectileMover::Settings& flight,
                                     std::vector<Ref<MeshRenderer>> tinted, SceneObject& fire)
    : BlastProjectile(&PaintableObject::DrawByBazooka, std::move(tinted)),
      _mover(flight),
      _fire(fire) {}

void BazookaProjectile::Activate(Vec3 start, Vec3 end, float damage, float radius,
                                 float maxDistance) {
    // Places the rocket at the start first, since LookAt turns it from where it stands.
    Lounch(start, damage, radius);
    Object().LookAt(end);
    _mover.SetProperties(start, end, maxDistance);
    _fire->SetActive(false);
    _sound = SoundController::Sounds()->PlayBazookaProjectileFlySound((start + end) / 2.0F);
}

bool BazookaProjectile::IsStoppedBy(const Contact& contact) const {
    return contact.Stops(Owner());
}

void BazookaProjectile::ShowBlast(Vec3 position, bool isOnScreen) {
    if (isOnScreen) {
        SoundController::Sounds()->PlayBazookaProjectileExplosionSound();
    }
    SplashCotroller::Instance()->RequestBazookaProjectileExplosion(position, Owner().GetTeam());
}

void BazookaProjectile::OnFrame() {
    const bool hasArrived = _mover.Move();
    // Moved before the arrival is handled, because the blast takes place at the object's position.
    FlyTo(_mover.Position());
    _fire->SetActive(_mover.IsBurning());
    if (hasArrived) {
        FlyComplete();
    }
}

void BazookaProjectile::OnDisable() {
    // Leaves an empty sound behind, so the old handle is not stopped again after the rocket's next
    // use.
    std::exchange(_sound, {}).StopSound();
}

}  // namespace overcoat
