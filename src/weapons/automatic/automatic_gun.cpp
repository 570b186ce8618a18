/*
 * Drives the firing of both automatic guns. Each active frame lets the AI act, moves the pose, and
 * then, only while the trigger is held, advances separate timers for bullets and muzzle splashes.
 * Bullets come from a pool that SetOwner borrows, so an owner has to be set before the first shot.
 * The two kinds of gun supply their elevation and kick axis, and add sound or a rotor around the
 * shared steps.
 */
#include "weapons/automatic/automatic_gun.h"

#include "characters/model/character.h"
#include "foundation/sound/sound_controller.h"
#include "platform/math/random.h"

namespace overcoat {
namespace {

// Degrees.
constexpr float kRifleElevation = 7.0F;
constexpr float kMachineGunElevation = 18.0F;

// In the axes of the model's parent: the rifle's Z points ahead, the machine gun's X.
constexpr Vec3 kRifleKick{0.0F, 0.0F, -1.0F};
constexpr Vec3 kMachineGunKick{-1.0F, 0.0F, 0.0F};

}  // namespace

void AutomaticGun::Settings::Check(const ContentNode& node) const {
    // At 0, both tests in TryToShoot would pass on every frame and fire two bullets, and the
    // rifle's kick speed would be divided by zero.
    node["frequency"].Require(frequency > 0.0F, "must be above 0");
    // FiringPose divides the frame time by this duration.
    node["pose"].Require(pose.positionChangeDuration > 0.0F, "must take some time");
}

AutomaticGun::AutomaticGun(WeaponType type, Parts parts, const Settings& settings, Links links,
                           Build build)
    : HoldWeapon(type, std::move(parts)),
      _settings(settings),
      _elevation(build.elevation),
      _splashes(std::move(links.splashes)),
      _pose(settings.pose, *links.model, build.kick),
      _pool(type) {}

void AutomaticGun::SetOwner(Character& owner) {
    HoldWeapon::SetOwner(owner);
    _pool.Borrow();
    _splashes.SetTeam(owner.GetTeam());
}

void AutomaticGun::DeactivateWeapon() {
    HoldWeapon::DeactivateWeapon();
    _pool.RecallAll();
    // The model is put straight back to rest instead of sliding there.
    _pose.ToDefault();
}

void AutomaticGun::StartShoot() {
    HoldWeapon::StartShoot();
    // Starting from zero makes the first bullet wait a full interval after the trigger is pulled.
    _shootTime = 0.0F;
    _flashTime = 0.0F;
}

void AutomaticGun::OnActiveFrame() {
    // This runs before the trigger is read, so a change that it makes to the trigger counts in the
    // same frame.
    UpdateAI();
    // The pose is updated before the early return because it also has to slide back once firing
    // stops.
    _pose.Update(_isShooting);
    if (!_isShooting) {
        return;
    }
    TryToShoot();
    if (CountUpTo(_flashTime, _settings.flashFrequency)) {
        _flashTime = 0.0F;
        _splashes.PlayNext();
    }
}

// A long frame fires two bullets at most, and the time left over is dropped.
void AutomaticGun::TryToShoot() {
    _shootTime += Time::Delta();
    // With 0.1 seconds between bullets, a total of 0.25 passes both tests and fires twice, while
    // 0.15 passes only the second. The reset then drops 0.05 in either case.
    if (_shootTime >= 2.0F * _settings.frequency) {
        Shoot();
    }
    if (_shootTime >= _settings.frequency) {
        Shoot();
        _shootTime = 0.0F;
    }
}

void AutomaticGun::Shoot() {
    const Ballistics& ballistics = _settings.ballistics;
    const float speed = ballistics.DrawSpeed();
    const float spread = Random::Range(-_settings.directionRange, _settings.directionRange);
    // The spread is a sideways slope, not an angle: 0.1 turns the heading by about 5.7 degrees.
    const Vec3 heading = Barrel().Forward() + Barrel().Right() * spread;
    _pool->Request<BallisticBullet>(Owner()).Launch(
        {Barrel().Position(), Ballistics::Velocity(heading, _elevation, speed),
         ballistics.dropSpeed, ballistics.flySpeed, Damage()});
}

AutomaticRifle::AutomaticRifle(Parts parts, const Settings& settings, Links links)
    : AutomaticGun(WeaponType::AutomaticRifle, std::move(parts), settings, std::move(links),
                   {kRifleElevation, kRifleKick}) {}

void AutomaticRifle::SetStats(const IWeaponStats& stats) {
    AutomaticGun::SetStats(stats);
    Pose().SetShootFrequency(GetSettings().frequency);
}

void AutomaticRifle::StartShoot() {
    AutomaticGun::StartShoot();
    if (IsPlayerOwned()) {
        SoundController::Sounds()->PlayPlayerAutomaticRifleShootSound();
    } else {
        SoundController::Sounds()->PlayBotAutomaticRifleShootSound(OwningBot(), Object());
    }
}

void AutomaticRifle::StopShoot() {
    AutomaticGun::StopShoot();
    StopLoopSound();
}

MachineGun::MachineGun(Parts parts, const Settings& settings, Links links, Rotor rotor)
    : AutomaticGun(WeaponType::MachineGun, std::move(parts), settings, std::move(links),
                   {kMachineGunElevation, kMachineGunKick}),
      _rotor(std::move(rotor)) {}

void MachineGun::DeactivateWeapon() {
    AutomaticGun::DeactivateWeapon();
    _rotor.ToDefault();
}

void MachineGun::StartShoot() {
    AutomaticGun::StartShoot();
    if (IsPlayerOwned()) {
        SoundController::Sounds()->PlayPlayerMiniGunSound();
    }
}

void MachineGun::StopShoot() {
    AutomaticGun::StopShoot();
    StopLoopSound();
}

void MachineGun::OnActiveFrame() {
    AutomaticGun::OnActiveFrame();
    // The base has already run the AI, so the rotor sees this frame's trigger. It is updated when
    // the gun is not firing too, which lets it spin down.
    _rotor.Update(_isShooting);
}

}  // namespace overcoat
