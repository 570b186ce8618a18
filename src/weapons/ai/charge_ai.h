#pragma once

#include "weapons/ai/weapon_ai.h"
#include "weapons/ai/weapon_ai_settings.h"

namespace overcoat {

class ChargeWeapon;

/// Fires a charge weapon in cycles: wait, aim for a while once recharged, release. In a fight the
/// cycle is quicker, and each one aims at a new spot beside the target.
class ChargeAI : public WeaponAI {
public:
    ChargeAI(Bot& bot, ChargeWeapon& weapon,
             float aimWobbleRange = WeaponAISettings::kChargeAimWobble);

    void BotStartRun() override { StartCycle(Mode::Idle); }
    void BotStartFight() override { StartCycle(Mode::Fight); }
    void BotDead() override;
    void UpdateAI() override;

protected:
    bool IsFighting() const { return _mode == Mode::Fight; }

private:
    enum class Mode { Off, Idle, Fight };

    virtual void OnCycleStart() {}
    /// Every frame between the wait and the shot.
    virtual void Aim();

    void CeaseFire() override;
    void StartCycle(Mode mode);

    Ref<ChargeWeapon> _weapon;
    float _aimWobbleRange;
    Mode _mode = Mode::Off;
    bool _isWaiting = false;
    float _waitTime = 0.0F;
    float _chargeDuration = 0.0F;
    float _chargeTime = 0.0F;
};

}  // namespace overcoat
