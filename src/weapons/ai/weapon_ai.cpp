/*
 * Applies the reactions shared by weapon drivers: it passes aim offsets to the bot's rotator, and
 * on spawn or death switches the weapon only if it is not already in the wanted state.
 */
#include "weapons/ai/weapon_ai.h"

#include "characters/bot/bot.h"
#include "characters/bot/bot_rotator.h"
#include "weapons/weapon.h"

namespace overcoat {

WeaponAI::WeaponAI(Bot& bot, Weapon& weapon) : _bot(bot), _drivenWeapon(weapon) {}

void WeaponAI::BotStopFight() {
    WobbleAim(0.0F);
}

void WeaponAI::BotDead() {
    if (_drivenWeapon->IsActivated()) {
        _drivenWeapon->DeactivateWeapon();
    }
}

void WeaponAI::BotSpawned() {
    if (!_drivenWeapon->IsActivated()) {
        _drivenWeapon->ActivateWeapon();
    }
}

void WeaponAI::WobbleAim(float range) const {
    _bot->GetRotator().UpdateToTargetOffset(range);
}

}  // namespace overcoat
