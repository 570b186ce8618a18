/*
 * Gives a drop its flight clock and its contacts. ThrowPaint starts both, a trigger contact is
 * passed to CollisionController, and UnitCollided reports a hit to the shooter. UnitCollided
 * itself switches off only the collider; when the clock runs out, the drop asks the shooter to
 * take it back.
 */
#include "paint/stream/paint_unit.h"

#include "paint/stream/pour_shooter.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "weapons/hits/collision_controller.h"

namespace overcoat {

void PaintUnit::Settings::Check(const ContentNode& node) const {
    // OnFrame divides by it.
    node["lifeTime"].Require(lifeTime > 0.0F, "must be above 0");
}

void PaintUnit::Init(IPourShooter& pourShooter) {
    _pourShooter = pourShooter;
    _collider = Object().Get<Collider>();
    StopThrow();
}

void PaintUnit::ThrowPaint(Vec3 position, float damage) {
    _damage = damage;
    _maxScale = _settings.scale + Random::Range(-_settings.scaleRange, _settings.scaleRange);
    _time = 0.0F;
    Object().SetPosition(position);
    _currentPosition = position;
    SetEnabled(true);
    _collider->SetEnabled(true);
}

void PaintUnit::StopThrow() {
    SetEnabled(false);
    _collider->SetEnabled(false);
}

void PaintUnit::UnitCollided(Vec3 collidePoint, ITargetable* collideTarget, bool removeOld) {
    _pourShooter->PaintUnitCollided(*this, collidePoint, collideTarget, removeOld);
    _collider->SetEnabled(false);
}

void PaintUnit::OnFrame() {
    // The factor 2 halves the flight: a lifeTime of 1 fills the clock in 0.5 s. The clamp makes it
    // stop at exactly 1, which OnAfterFrame tests for.
    _time = std::min(_time + Time::Delta() * 2.0F / _settings.lifeTime, 1.0F);
}

void PaintUnit::OnAfterFrame() {
    _currentPosition = Object().Position();
    if (_time == 1.0F) {
        _pourShooter->ReturnPaintUnit(*this);
    }
}

void PaintUnit::OnTriggerEnter(Collider& other) {
    CollisionController::PaintUnitColided(*this, other);
}

}  // namespace overcoat
