/*
 * Keeps the firing flag and the last-hit record of a weapon with a held trigger, and supplies the
 * input handler and the bot logic that work it. Both a new burst and its end clear the last hit,
 * so none carries over between bursts.
 */
#include "weapons/hold_weapon.h"

#include "foundation/sound/sound_controller.h"
#include "weapons/ai/hold_fire_ai.h"

namespace overcoat {

void HoldWeapon::StartShoot() {
    _isShooting = true;
    SetLastHit(nullptr);
}

void HoldWeapon::StopShoot() {
    _isShooting = false;
    SetLastHit(nullptr);
}

void HoldWeapon::DeactivateWeapon() {
    Weapon::DeactivateWeapon();
    // A virtual call, so a derived weapon's own way of stopping also runs when it is deactivated
    // in mid-burst.
    StopShoot();
}

void HoldWeapon::StopLoopSound() const {
    if (IsPlayerOwned()) {
        SoundController::Sounds()->StopPlayerShootingSound();
    } else {
        SoundController::Sounds()->StopBotShootingSound(OwningBot());
    }
}

std::unique_ptr<IWeaponInputHandler> HoldWeapon::MakeInputHandler() {
    return std::make_unique<HoldInputHandler>(*this);
}

std::unique_ptr<WeaponAI> HoldWeapon::MakeAI(Bot& bot) {
    return std::make_unique<HoldFireAI>(bot, *this);
}

}  // namespace overcoat
