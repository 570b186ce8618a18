/*
 * Plays the barrel's kick after `Move` and reports its end to the shooter.
 */
#include "match/turrets/turret_barrel.h"

#include "foundation/math/tween.h"
#include "match/turrets/turret_shooter.h"
#include "platform/core/time.h"

namespace overcoat {

void TurretBarrel::Move() {
    _time = 0.0F;
    _isMove = true;
}

void TurretBarrel::OnFrame() {
    if (!_isMove) {
        return;
    }
    _time = std::min(_time + Time::Delta() / _settings.moveDuration, 1.0F);
    Object().SetLocalPosition(
        Lerp(_settings.defaultPos, _settings.shootPos, FTween::JumpSine(_time)));
    if (_time == 1.0F) {
        // Cleared before the call, so that a `Move` started from within `Shooted` would not be
        // cancelled.
        _isMove = false;
        _turretShooter->Shooted();
    }
}

}  // namespace overcoat
