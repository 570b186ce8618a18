#pragma once

#include "weapons/ai/weapon_ai.h"
#include "weapons/ai/weapon_ai_settings.h"

namespace overcoat {

class HoldWeapon;

/// Fires a hold weapon: in bursts while the bot runs, and without a break while it fights.
class HoldFireAI : public WeaponAI {
public:
    HoldFireAI(Bot& bot, HoldWeapon& weapon,
               float aimWobbleRange = WeaponAISettings::kHoldAimWobble);

    /// Starts with a burst or a pause, by the toss of a coin. Fire left over from a fight goes on
    /// through such a pause.
    void BotStartRun() override;
    void BotStartFight() override;
    void BotStopFight() override;
    void UpdateAI() override;

protected:
    void RestartWobbleTimer() { _aimWobbleTime = 0.0F; }

private:
    enum class RunningFire { Off, Burst, Pause };

    void CeaseFire() override;
    void SwitchTo(RunningFire phase);
    void StartShoot();
    void StopShoot();

    Ref<HoldWeapon> _weapon;
    float _aimWobbleRange;
    float _aimWobbleTime = 0.0F;
    bool _isFighting = false;
    RunningFire _phase = RunningFire::Off;
    float _phaseDuration = 0.0F;
    float _phaseTime = 0.0F;
};

/// Aims a little truer, and keeps the first offset of each fight for its full time.
class PistolAI final : public HoldFireAI {
public:
    PistolAI(Bot& bot, HoldWeapon& pistol)
        : HoldFireAI(bot, pistol, WeaponAISettings::kPistolAimWobble) {}

    void BotStartFight() override;
};

}  // namespace overcoat
