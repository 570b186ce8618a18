#pragma once

#include <vector>

#include "characters/look/character_skin_id.h"
#include "platform/scene/component.h"
#include "progression/shop/shop_item.h"

namespace overcoat {

class CharacterSkin;

/// The menu's character is dressed like any other.
using MenuCharacterSkin = CharacterSkin;

/// Dresses the menu's character, and tells a match what the player and the bots wear.
class SkinController : public Component {
public:
    SkinController(const ItemsContainer& items, MenuCharacterSkin& menuCharacterSkin);

    /// The equipped pair; while the shop is open, what is being tried on.
    CharacterSkinID GetPlayerSkin() const;
    /// Any head with any body, owned or not.
    CharacterSkinID GetRandomSkin() const;
    /// The pair, with the default in place of an id that is no skin of its part.
    CharacterSkinID Validated(CharacterSkinID skin) const;

    void OnSkinChange(CharacterSkinID skin);
    void OnBodySkinChanged(int id);
    void OnHeadSkinChanged(int id);

private:
    Ref<MenuCharacterSkin> _menuCharacterSkin;
    std::vector<int> _headSkins;
    std::vector<int> _bodySkins;
};

}  // namespace overcoat
