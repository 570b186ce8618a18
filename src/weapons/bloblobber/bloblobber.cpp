/*
 * Fires one blob whenever the shot timer fills while the trigger is held, and plays a kick for
 * each. The kick is a progress value: ShootOne sets it to 0, OnActiveFrame moves it towards 1, and
 * ShowKick turns it into the model's offset and the owner's lean. Showing a kick needs an owner,
 * so SetOwner comes before shooting or deactivating.
 */
#include "weapons/bloblobber/bloblobber.h"

#include "characters/look/character_ik.h"
#include "characters/model/character.h"
#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "foundation/math/tween.h"
#include "foundation/sound/sound_controller.h"
#include "platform/math/random.h"
#include "weapons/bloblobber/bloblobber_bullet.h"
#include "weapons/timing.h"
#include "weapons/weapon_recharge.h"

namespace overcoat {
namespace {

/// The first blob of a burst has this share of its wait behind it.
constexpr float kHeadStart = 0.9F;

}  // namespace

Bloblobber::Bloblobber(Parts parts, const Settings& settings, SceneObject& model,
                       MuzzleSplashes splash)
    : HoldWeapon(WeaponType::Bloblobber, std::move(parts)),
      _settings(settings),
      _model(model),
      _splash(std::move(splash)) {}

// Its kick bends the owner's spine itself, so its barrel's rotator is left without an owner.
void Bloblobber::SetOwner(Character& owner) {
    TakeInHand(owner);
    _pool.Borrow();
    if (owner.IsPlayer()) {
        // A tap does nothing with this gun, and no longer fires the one carried before.
        dynamic_cast<Player&>(owner).GetInput().OnClickFight([] {});
    }
    owner.GetWeaponRecharge().SetRechargeDuration(_settings.rechargeDuration);
    _splash.SetTeam(owner.GetTeam());
}

void Bloblobber::DeactivateWeapon() {
    HoldWeapon::DeactivateWeapon();
    // A kick cut short would leave the owner leaning and the gun displaced, so it is moved to its
    // end and shown once more.
    _kickProgress = 1.0F;
    ShowKick();
}

void Bloblobber::StartShoot() {
    if (IsActivated()) {
        HoldWeapon::StartShoot();
        // At 0.4 seconds between blobs the timer starts at 0.36, so the first blob leaves after
        // about 0.04 seconds and later ones wait the full time.
        _shootTime = kHeadStart * _settings.shootFrequency;
    }
}

void Bloblobber::OnActiveFrame() {
    UpdateAI();
    if (_kickProgress < 1.0F) {
        AdvanceProgress(_kickProgress, _settings.positionChangeDuration);
        ShowKick();
    }
    if (_isShooting && CountUpTo(_shootTime, _settings.shootFrequency)) {
        // Time beyond the interval is dropped, so a long frame still fires a single blob.
        _shootTime = 0.0F;
        ShootOne();
    }
}

void Bloblobber::ShootOne() {
    const auto around = [](float range) { return Random::Range(-range, range); };
    const float range = _settings.directionRange;
    // The sum is not normalized, so the spread changes speed as well as direction: with a range of
    // 0.1, the part along the barrel lies between 0.9 and 1.1 before the force is applied.
    const Vec3 direction = Barrel().Forward() + Vec3{around(range), around(range), around(range)};
    const float force = _settings.shootForce + around(_settings.forceRange);
    _pool->Request<BloblobberBullet>(Owner()).ShootBullet(Barrel().Position(), direction * force,
                                                          Damage());
    SoundController::Sounds()->PlayBloblobberShootSound(IsPlayerOwned(), Object().Position());
    _kickProgress = 0.0F;
    _splash.PlayAll();
}

void Bloblobber::ShowKick() const {
    const float kick = FTween::JumpSine(_kickProgress);
    _model->SetLocalPosition(_settings.shootPosition * kick);
    Owner().GetIK().SetAngle(_settings.shootRotation * kick);
}

}  // namespace overcoat
