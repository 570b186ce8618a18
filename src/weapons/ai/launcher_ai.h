#pragma once

#include "weapons/ai/charge_ai.h"

namespace overcoat {

class Launcher;

/// A `ChargeAI` that runs the landing point out while it aims: to a random distance while the bot
/// runs, and to somewhere about its target in a fight.
class LauncherAI : public ChargeAI {
protected:
    struct Habits {
        WeaponAISettings::Span idleDistance;
        WeaponAISettings::Span enemyDistanceOffset;  ///< Added to the target's distance.
        float maxFightDistance;
    };

    LauncherAI(Bot& bot, Launcher& launcher, const Habits& habits);

private:
    void OnCycleStart() override;
    void Aim() override;
    float GetDistanceToEnemy() const;

    Ref<Launcher> _launcher;
    Habits _habits;
    float _currentDistance = 0.0F;
    float _idleDistance = 0.0F;
    float _distanceOffset = 0.0F;
    float _aimSpeed = 0.0F;
};

/// Aims past its target, since the rocket bursts on whoever is in its way.
class BazookaAI final : public LauncherAI {
public:
    BazookaAI(Bot& bot, Launcher& bazooka);
};

/// Aims short of or beyond its target alike.
class GrenadeGunAI final : public LauncherAI {
public:
    GrenadeGunAI(Bot& bot, Launcher& grenadeGun);
};

}  // namespace overcoat
