/*
 * Flies a drop along an arc until something stops it or its time is up, then hands it back through
 * Complete. Launch copies the shot, OnFrame bends its velocity and moves it, and OnTriggerEnter
 * paints, splashes and deals the damage. The owner must be set before the flight, since the team
 * and the hit both come from it.
 */
#include "weapons/projectiles/ballistic_bullet.h"

#include "characters/model/character.h"
#include "foundation/math/custom_extentions.h"
#include "paint/colors/color_container.h"
#include "paint/splashes/splash_cotroller.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/render/components/mesh_renderer.h"
#include "weapons/hits/collision_controller.h"
#include "weapons/weapon.h"

namespace overcoat {
namespace {

constexpr float kLifeTime = 1.0F;  ///< Seconds.
constexpr float kSquaredSpeedPerDistance = 20.0F;
constexpr float kMuzzleDamageShare = 0.33F;

}  // namespace

void Ballistics::Check(const ContentNode& node) const {
    // With the spread no larger than the distance, the drawn value cannot fall below 0 and its
    // root stays real.
    node["distanceRange"].Require(std::abs(distanceRange) <= distance, "must not exceed distance");
}

float Ballistics::DrawSpeed() const {
    const float drawn = distance + Random::Range(-distanceRange, distanceRange);
    // A distance of 5 with a range of 1 draws 4 to 6, so speeds from about 8.9 to 11.
    return std::sqrt(drawn * kSquaredSpeedPerDistance);
}

Vec3 Ballistics::Velocity(Vec3 heading, float elevation, float speed) {
    const float angle = elevation * kDegToRad;
    // The heading's own slope is dropped, so elevation alone sets the climb: 30 degrees at speed
    // 10 gives about 8.7 forward and 5 up.
    return (IgnoreY(heading).Normalized() * std::cos(angle) + Vec3::Up() * std::sin(angle)) * speed;
}

BallisticBullet::BallisticBullet(Ref<MeshRenderer> renderer, DrawCircle draw, float drawRadius)
    : _renderer(std::move(renderer)), _draw(draw), _drawRadius(drawRadius) {}

void BallisticBullet::Launch(const Shot& shot) {
    _shot = shot;
    _damage = shot.damage;
    _moveTime = 0.0F;
    // Both points are the start, so the drop is not stretched from where its last flight ended.
    MoveTo(shot.start, shot.start);
}

void BallisticBullet::WearColors() {
    ColorContainer::Instance()->GetSplashColor(Owner().GetTeam()).ApplyTo(_renderer->Properties());
}

void BallisticBullet::OnFrame() {
    _moveTime += Time::Delta();
    if (_moveTime >= kLifeTime) {
        Complete();
        return;
    }
    _shot.velocity.y -= Time::Delta() * _shot.dropSpeed;
    const Vec3 position = Object().Position();
    MoveTo(position + _shot.velocity * (Time::Delta() * _shot.flySpeed), position);
}

void BallisticBullet::OnTriggerEnter(Collider& other) {
    const Contact contact = CollisionController::Identify(other);
    if (!contact.Stops(Owner())) {
        return;
    }
    const Team team = Owner().GetTeam();
    const Vec3 position = Object().Position();
    if (contact.surface != nullptr) {
        (contact.surface->*_draw)(team, position, _drawRadius);
    }
    SplashCotroller::Instance()->GetMachineGunBulletSplashPools(team).RequestSplash(position);
    CollisionController::Hit(contact, Owner(), Damage());
    OnStoppedBy(contact);
    // Giving the bullet back comes last, since the steps above still need its owner and flight
    // time.
    Complete();
}

void BallisticBullet::MoveTo(Vec3 position, Vec3 previous) {
    Object().SetPosition(position);
    _renderer->Properties().SetVector("_SpherePos", position);
    _renderer->Properties().SetVector("_StretchPos", previous);
}

float MachineBullet::Damage() const {
    // A damage of 10 deals 3.3 at the muzzle and 6.65 after half a second.
    return Lerp(kMuzzleDamageShare * _damage, _damage, MoveTime() / kLifeTime);
}

void MachineBullet::OnStoppedBy(const Contact& contact) {
    if (Owner().IsPlayer()) {
        Owner().GetWeapon().SetLastHit(contact.tower != nullptr ? contact.Target() : nullptr);
    }
}

}  // namespace overcoat
