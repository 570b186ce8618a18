/*
 * Searches for a target at intervals, keeps the result until the next search, and tells the turret
 * after each one whether to follow. TargetNearAmount() measures the kept target against the
 * detection range.
 */
#include "match/turrets/turret_target_detector.h"

#include "characters/targets/target_controller.h"
#include "match/turrets/turret.h"
#include "platform/core/time.h"

namespace overcoat {
namespace {

constexpr float kNearAmountAtFullRange = 1.2F;

}  // namespace

void TurretTargetDetector::Init(Turret& turret) {
    _turret = turret;
    _detectTime = Time::Now() + _settings.targetDetectRate;
}

float TurretTargetDetector::TargetNearAmount() const {
    if (!_target) {
        return kNearAmountAtFullRange;
    }
    const float distance = Distance(Object().Position(), _target->GetTargetPosition());
    // With a range of 10, a target 5 away gives 0.6 and one at the very end gives 1.2.
    return distance / _targetDetectDistance * kNearAmountAtFullRange;
}

void TurretTargetDetector::OnFrame() {
    if (Time::Now() >= _detectTime) {
        DetectTarget();
        // Counted from now, so a long frame is followed by one search, not by several to catch up.
        _detectTime = Time::Now() + _settings.targetDetectRate;
    }
}

void TurretTargetDetector::DetectTarget() {
    _target = TargetController::TryGetCharacterTargetForTurret(
        Object().Position(), _targetDetectDistance, _turret->GetTeam(), -Object().Right(),
        _detectDot);
    if (_target && _turret->IsActive()) {
        _turret->ActivateTurretFollow();
    } else {
        _turret->DeactivateTurretFollow();
    }
}

}  // namespace overcoat
