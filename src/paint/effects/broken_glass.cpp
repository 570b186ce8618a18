/*
 * Breaks glass by releasing prepared shards to physics and later putting them back.
 * `BreakForAWhile` sets the flag that lets `OnFrame` count the time up to `ToDefault`. `Init` must
 * come first, since it records the places that `ToDefault` restores.
 */
#include "paint/effects/broken_glass.h"

#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"

namespace overcoat {

namespace {

constexpr int kLeastSpin = 10;  ///< Radians a second.
constexpr int kSpinLimit = 20;
constexpr float kForceSpread = 10.0F;

}  // namespace

void GlassPart::Init() {
    SetLoose(false);
    _defaultPosition = Object().LocalPosition();
    _defaultRotation = Object().LocalRotation();
}

void GlassPart::ToDefault() {
    SetLoose(false);
    auto& body = Object().Get<RigidBody>();
    // Clears what is left of the last flight, so that it does not carry over into the next break.
    body.SetVelocity({});
    body.SetAngularVelocity({});
    Object().SetLocalPosition(_defaultPosition);
    Object().SetLocalRotation(_defaultRotation);
}

void GlassPart::ForcePart(float force, Vec3 position, float radius) {
    SetLoose(true);
    // The axis is not normalised, so its length varies the spin as well: an axis of (0.5, 0, 0)
    // times 12 gives 6 radians a second.
    const auto either = [] { return Random::Range(-1.0F, 1.0F); };
    const Vec3 axis{either(), either(), either()};
    auto& body = Object().Get<RigidBody>();
    body.AddTorque(axis * static_cast<float>(Random::Range(kLeastSpin, kSpinLimit)),
                   ForceMode::VelocityChange);
    body.AddExplosionForce(force + Random::Range(-kForceSpread, kForceSpread), position, radius,
                           ForceMode::Impulse);
}

// A loose shard is visible and moved by physics; otherwise it is hidden, kinematic and free of
// gravity.
void GlassPart::SetLoose(bool isLoose) {
    Object().Get<MeshRenderer>().SetEnabled(isLoose);
    auto& body = Object().Get<RigidBody>();
    body.SetKinematic(!isLoose);
    body.SetUseGravity(isLoose);
}

void BrokenGlass::Init() {
    for (const Ref<GlassPart>& part : _parts) {
        part->Init();
    }
}

void BrokenGlass::DestroyGlass() {
    const Vec3 origin = Object().TransformPoint(_settings.destroyPosition);
    for (const Ref<GlassPart>& part : _parts) {
        part->ForcePart(_settings.destroyForce, origin, _settings.destroyRadius);
    }
    // Counts from the latest break, so breaking it again before it is mended starts the wait anew.
    _brokeTime = 0.0F;
}

void BrokenGlass::ToDefault() {
    for (const Ref<GlassPart>& part : _parts) {
        part->ToDefault();
    }
    _brokeTime = 0.0F;
}

void BrokenGlass::BreakForAWhile() {
    _isBroken = true;
    DestroyGlass();
}

void BrokenGlass::OnFrame() {
    if (!_isBroken) {
        return;
    }
    _brokeTime += Time::Delta();
    if (_brokeTime >= _settings.brokeDuration) {
        _isBroken = false;
        ToDefault();
    }
}

}  // namespace overcoat
