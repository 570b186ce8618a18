/*
 * Drives props frame by frame: a pattern slides and starts over, and a drum is spun by physics
 * while its place and angle are corrected by hand. A third component only logs contacts.
 */
#include "characters/motion/prop_motions.h"

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace overcoat {

namespace {

constexpr float kDrumTorque = 100.0F;
constexpr float kHalfTurn = 180.0F;

}  // namespace

void PaternMover::OnFrame() {
    const float time = _time + Time::Delta() * _settings.moveTime;
    // Going back to 0 does not show, as a shift by one whole tile looks like no shift.
    SetTime(time < 1.0F ? time : 0.0F);
}

void PaternMover::SetTime(float time) {
    _time = time;
    Object().SetLocalPosition(Vec3{-_settings.boundSize, 0.0F, _settings.boundSize} * time);
}

void ValikRotator::OnCreate() {
    // With the centre of mass at the object's origin, the drum turns about that point.
    Object().Get<RigidBody>().SetCentreOfMass({});
    _position = Object().Position();
}

void ValikRotator::OnFrame() {
    auto& body = Object().Get<RigidBody>();
    body.AddTorque(Object().Right() * kDrumTorque);
    // Physics keeps only the spin; any speed or drift that it gave the drum is undone here.
    body.SetVelocity({});
    Object().SetPosition(_position);
    if (const std::optional<float> limit = Limited(Object().LocalEulerAngles().x)) {
        Object().SetLocalEulerAngles({*limit, 0.0F, 0.0F});
    }
}

// Readings above 180 stand for negative angles. With `minRotation` at -30, a reading of 320 means
// -40 and is held at -30, while 340 means -20 and passes.
std::optional<float> ValikRotator::Limited(float angle) const {
    if (angle > kHalfTurn && angle - 2.0F * kHalfTurn < _settings.minRotation) {
        return _settings.minRotation;
    }
    if (angle < kHalfTurn && angle > _settings.maxRotation) {
        return _settings.maxRotation;
    }
    return std::nullopt;
}

void CollideTest::OnTriggerEnter(Collider& other) {
    Log::Info("Trigger: {}", other.Object().Name());
}

void CollideTest::OnCollisionEnter(const Collision& collision) {
    Log::Info("Collision: {}", collision.other.Object().Name());
}

}  // namespace overcoat
