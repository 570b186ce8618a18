/*
 * Shows the menu's model of a gun and sets the character's hands to that model's left and right
 * hand targets.
 */
#include "progression/loot/character_weapon.h"

#include "characters/look/character_ik.h"
#include "weapons/cards/preview_weapon.h"

namespace overcoat {

void CharacterWeapon::SetPlayerWeapon(WeaponType type) {
    const PreviewWeapon& shown = _links.mainMenuWeaponContainer->EnableWeapon(type);
    _currentCharacterWeapon = type;
    _links.mainMenuCharacterIK->SetHandsIK(shown.Left(), shown.Right());
}

}  // namespace overcoat
