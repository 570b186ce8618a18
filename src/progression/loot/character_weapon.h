#pragma once

#include "platform/scene/component.h"
#include "weapons/weapon_type.h"

namespace overcoat {

class CharacterIK;
class PreviewWeaponContainer;

/// Puts the chosen gun into the hands of the menu's character.
class CharacterWeapon : public Component {
public:
    struct Links {
        Ref<PreviewWeaponContainer> mainMenuWeaponContainer;
        Ref<CharacterIK> mainMenuCharacterIK;
    };

    explicit CharacterWeapon(Links links) : _links(std::move(links)) {}

    void SetPlayerWeapon(WeaponType type);
    WeaponType PlayerWeapon() const { return _currentCharacterWeapon; }

private:
    Links _links;
    WeaponType _currentCharacterWeapon = WeaponType::Pistol;
};

}  // namespace overcoat
