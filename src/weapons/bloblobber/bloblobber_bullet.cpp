/*
 * Runs a blob from launch to its end. Physics moves it, paintable surfaces bounce it, and towers,
 * turrets and characters that stop it take damage and burst it. Running out of time ends it
 * without sound or splash. ShootBullet resets the state of the flight, so the same blob can be
 * launched again.
 */
#include "weapons/bloblobber/bloblobber_bullet.h"

#include "characters/model/character.h"
#include "foundation/sound/sound_controller.h"
#include "paint/colors/color_container.h"
#include "paint/splashes/splash_cotroller.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "weapons/hits/collision_controller.h"
#include "weapons/timing.h"

namespace overcoat {
namespace {

constexpr float kDrawRadius = 4.0F;

}  // namespace

BloblobberBullet::BloblobberBullet(const Settings& settings, Ref<RigidBody> body,
                                   Ref<MeshRenderer> renderer)
    : _settings(settings), _body(std::move(body)), _renderer(std::move(renderer)) {}

void BloblobberBullet::ShootBullet(Vec3 start, Vec3 force, float damage) {
    _damage = damage;
    _time = 0.0F;
    _collisionIteration = 0;
    // Without this, the first physics step would measure from where an earlier flight ended and
    // stretch the blob wrongly.
    _previousPosition = start;
    Object().SetPosition(start);
    _renderer->Properties().SetFloat("_StretchAmount", 0.0F);
    // Motion left from an earlier flight would add to the new force, so it is cleared first.
    _body->SetVelocity({});
    _body->SetAngularVelocity({});
    _body->AddForce(force);
}

void BloblobberBullet::WearColors() {
    ColorContainer::Instance()->GetPourColor(Owner().GetTeam()).ApplyTo(_renderer->Properties());
}

void BloblobberBullet::OnFrame() {
    if (CountUpTo(_time, _settings.lifeTime)) {
        Complete();
    }
}

void BloblobberBullet::OnPhysicsStep() {
    const Vec3 position = Object().Position();
    const Vec3 step = position - std::exchange(_previousPosition, position);
    // Only vertical movement sets the amount: a fall of 0.25 with a factor of 0.5 gives 0.5,
    // unless the maximum is lower. The direction below uses the whole step.
    const float amount = std::min(std::abs(step.y) / _settings.stretchFactor, _settings.maxStretch);
    _renderer->Properties().SetFloat("_StretchAmount", amount);
    _renderer->Properties().SetVector("_StretchVector", step.Normalized());
}

void BloblobberBullet::OnCollisionEnter(const Collision& collision) {
    const Contact contact = CollisionController::Identify(collision.other);
    // Surfaces are tested first, so a contact that is both a surface and a tower counts as a
    // bounce.
    if (contact.surface != nullptr) {
        contact.surface->DrawByBloblobber(Owner().GetTeam(), Object().Position(), kDrawRadius);
        Bounce();
    } else if (contact.tower != nullptr || contact.turret != nullptr) {
        CollisionController::Hit(contact, Owner(), _damage);
        Burst();
    }
}

void BloblobberBullet::OnTriggerEnter(Collider& other) {
    const Contact contact = CollisionController::Identify(other);
    // A character that does not stop this owner's shots is passed through unharmed.
    if (contact.character != nullptr && contact.Stops(Owner())) {
        CollisionController::Hit(contact, Owner(), _damage);
        Burst();
    }
}

void BloblobberBullet::Bounce() {
    Splash();
    // The count is compared before it rises: with an amount of 2, the first two hits see 0 and 1
    // and bounce, and the third sees 2 and bursts.
    if (_collisionIteration++ == _settings.collisionAmount) {
        Burst();
    } else {
        SoundController::Sounds()->PlayBloblobberHitSound(Owner().IsPlayer(), Object().Position());
    }
}

void BloblobberBullet::Burst() {
    SoundController::Sounds()->PlayBloblobberExplosionSound(Owner().IsPlayer(),
                                                            Object().Position());
    Splash();
    // The sound and splash read the blob's owner and position, so completing it comes last.
    Complete();
}

void BloblobberBullet::Splash() const {
    SplashCotroller::Instance()
        ->GetBloblobberFloorSplash(Owner().GetTeam())
        .RequestSplash(Object().Position() + Vec3::Down());
}

}  // namespace overcoat
