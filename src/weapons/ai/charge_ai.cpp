/*
 * Runs the wait, aim and shoot cycle of a charge weapon. `StartCycle` resets the timers and draws
 * a new charge time, `UpdateAI` advances them each frame, and a shot starts the next cycle in the
 * same mode. Subclasses hook in through `OnCycleStart` and `Aim`.
 */
#include "weapons/ai/charge_ai.h"

#include "weapons/charge_weapon.h"
#include "weapons/timing.h"

namespace overcoat {

ChargeAI::ChargeAI(Bot& bot, ChargeWeapon& weapon, float aimWobbleRange)
    : WeaponAI(bot, weapon), _weapon(weapon), _aimWobbleRange(aimWobbleRange) {}

void ChargeAI::BotDead() {
    CeaseFire();
    WeaponAI::BotDead();
}

void ChargeAI::UpdateAI() {
    if (_mode == Mode::Off) {
        return;
    }
    if (_isWaiting) {
        _isWaiting =
            !CountUpTo(_waitTime, IsFighting() ? WeaponAISettings::kFightWaitDuration
                                               : WeaponAISettings::kAfterShootWaitDuration);
        // A cycle can begin while the weapon is still aiming, as when a run turns into a fight;
        // that aim is carried on, not started again.
        if (!_isWaiting && !_weapon->IsShooting()) {
            _weapon->StartAim();
        }
        // A running bot aims and charges from the frame its wait ends; a fighting one a frame on.
        if (_isWaiting || IsFighting()) {
            return;
        }
    }
    Aim();
    // The order matters: charge time is not counted until the weapon has recharged.
    if (_weapon->IsRecharged() && CountUpTo(_chargeTime, _chargeDuration)) {
        _weapon->Shoot();
        StartCycle(_mode);
    }
}

void ChargeAI::Aim() {
    _weapon->Aim({});
}

void ChargeAI::CeaseFire() {
    _mode = Mode::Off;
    if (_weapon->IsShooting()) {
        _weapon->StopAim();
    }
}

void ChargeAI::StartCycle(Mode mode) {
    _mode = mode;
    if (IsFighting()) {
        WobbleAim(_aimWobbleRange);
    }
    // Called after the mode is set, so overrides can rely on `IsFighting`.
    OnCycleStart();
    _isWaiting = true;
    _waitTime = 0.0F;
    _chargeTime = 0.0F;
    _chargeDuration =
        (IsFighting() ? WeaponAISettings::kChargeFightTime : WeaponAISettings::kChargeIdleTime)
            .Draw();
}

}  // namespace overcoat
