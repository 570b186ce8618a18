/*
 * Decides when a hold weapon fires. While running, `UpdateAI` alternates `Burst` and `Pause`
 * through `SwitchTo`, which draws the length of each phase. In a fight the phase is `Off` and the
 * trigger stays held, while the aim offset is renewed at a fixed interval.
 */
#include "weapons/ai/hold_fire_ai.h"

#include "weapons/hold_weapon.h"
#include "weapons/timing.h"

namespace overcoat {

HoldFireAI::HoldFireAI(Bot& bot, HoldWeapon& weapon, float aimWobbleRange)
    : WeaponAI(bot, weapon), _weapon(weapon), _aimWobbleRange(aimWobbleRange) {}

void HoldFireAI::BotStartRun() {
    SwitchTo(Random::Range(0, 2) == 1 ? RunningFire::Burst : RunningFire::Pause);
}

void HoldFireAI::BotStartFight() {
    // Ends the burst timing, which would otherwise stop the fire in the middle of the fight.
    _phase = RunningFire::Off;
    _isFighting = true;
    WobbleAim(_aimWobbleRange);
    StartShoot();
}

void HoldFireAI::BotStopFight() {
    WeaponAI::BotStopFight();
    _isFighting = false;
}

void HoldFireAI::UpdateAI() {
    if (_isFighting && CountUpTo(_aimWobbleTime, WeaponAISettings::kAimWobbleFrequency)) {
        WobbleAim(_aimWobbleRange);
        RestartWobbleTimer();
    }
    if (_phase == RunningFire::Burst && CountUpTo(_phaseTime, _phaseDuration)) {
        SwitchTo(RunningFire::Pause);
        // Done here and not in `SwitchTo`, so a pause chosen by `BotStartRun` doesn't cut off fire
        // that is still going.
        StopShoot();
    }
    if (_phase == RunningFire::Pause && CountUpTo(_phaseTime, _phaseDuration)) {
        SwitchTo(RunningFire::Burst);
    }
}

void HoldFireAI::CeaseFire() {
    _phase = RunningFire::Off;
    StopShoot();
}

void HoldFireAI::SwitchTo(RunningFire phase) {
    _phase = phase;
    _phaseTime = 0.0F;
    if (phase == RunningFire::Burst) {
        _phaseDuration = WeaponAISettings::kShootingDuration.Draw();
        StartShoot();
    } else {
        _phaseDuration = WeaponAISettings::kNonShootingDuration.Draw();
    }
}

void HoldFireAI::StartShoot() {
    // A fight may start during a burst; the weapon then just keeps firing.
    if (!_weapon->IsShooting()) {
        _weapon->StartShoot();
    }
}

void HoldFireAI::StopShoot() {
    if (_weapon->IsShooting()) {
        _weapon->StopShoot();
    }
}

void PistolAI::BotStartFight() {
    // The timer keeps its value between fights, so without this a leftover count could replace the
    // first offset early.
    RestartWobbleTimer();
    HoldFireAI::BotStartFight();
}

}  // namespace overcoat
