#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class Bot;
class Weapon;

/// Pulls a bot's trigger. The bot's states say what it is doing, and the weapon calls `UpdateAI`
/// every frame while it is activated.
class WeaponAI {
public:
    virtual ~WeaponAI() = default;

    virtual void BotStartRun() = 0;
    virtual void BotStartFight() = 0;
    /// Only centres the aim: firing goes on until the next state says otherwise.
    virtual void BotStopFight();
    void BotStartJump() { CeaseFire(); }
    void BotStartUnderSwim() { CeaseFire(); }
    void BotStartHeal() { CeaseFire(); }
    virtual void BotDead();
    void BotSpawned();
    virtual void UpdateAI() = 0;

protected:
    WeaponAI(Bot& bot, Weapon& weapon);

    virtual void CeaseFire() = 0;

    Bot& GetBot() const { return *_bot; }
    /// Makes the bot miss its target by a new random offset of up to `range` on X and Z.
    void WobbleAim(float range) const;

private:
    Ref<Bot> _bot;
    Ref<Weapon> _drivenWeapon;
};

}  // namespace overcoat
