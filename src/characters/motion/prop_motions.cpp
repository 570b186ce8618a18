#include "characters/motion/prop_motions.h"

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace overcoat {

namespace {

constexpr float kDrumTorque = 100.0F;

}  // namespace

void PaternMover::OnFrame() {
    const float time = _time + Time::Delta() * _settings.moveTime;
    SetTime(time < 1.0F ? time : 0.0F);
}

void PaternMover::SetTime(float time) {
    _time = time;
    Object().SetLocalPosition(Vec3{-_settings.boundSize, 0.0F, _settings.boundSize} * time);
}

void ValikRotator::OnFrame() {
    auto& body = Object().Get<RigidBody>();
    body.AddTorque(Object().Right() * kDrumTorque);
    body.SetVelocity({});

    const float angle = DeltaAngle(0.0F, Object().LocalEulerAngles().x);
    const float allowed = Clamp(angle, _settings.minRotation, _settings.maxRotation);
    if (allowed != angle) {
        Object().SetLocalEulerAngles({allowed, 0.0F, 0.0F});
    }
}

void CollideTest::OnTriggerEnter(Collider& other) {
    Log::Info("Trigger: {}", other.Object().Name());
}

void CollideTest::OnCollisionEnter(const Collision& collision) {
    Log::Info("Collision: {}", collision.other.Object().Name());
}

}  // namespace overcoat
