/*
 * Dresses the menu's character and reads the worn skin back from it, keeping no copy here. The
 * constructor sorts the items' ids by part into two lists, from which random pairs are drawn and
 * against which a given pair is checked.
 */
#include "progression/shop/skin_controller.h"

#include <algorithm>

#include "characters/look/character_skin.h"
#include "platform/math/random.h"

namespace overcoat {

SkinController::SkinController(const ItemsContainer& items, MenuCharacterSkin& menuCharacterSkin)
    : _menuCharacterSkin(menuCharacterSkin) {
    for (const ShopItem& item : items) {
        (item.part == SkinPart::Head ? _headSkins : _bodySkins).push_back(item.itemID);
    }
}

CharacterSkinID SkinController::GetPlayerSkin() const {
    return _menuCharacterSkin->GetSkinID();
}

CharacterSkinID SkinController::GetRandomSkin() const {
    const int head = Random::Pick(_headSkins);
    return {Random::Pick(_bodySkins), head};
}

CharacterSkinID SkinController::Validated(CharacterSkinID skin) const {
    const auto known = [](const std::vector<int>& ids, int id) {
        // With body ids 0, 3 and 5, an id of 3 stays and 4 becomes 0. The parts are checked
        // separately, so an unknown head leaves the body alone.
        return std::ranges::count(ids, id) > 0 ? id : 0;
    };
    return {known(_bodySkins, skin.bodySkinID), known(_headSkins, skin.headSkinID)};
}

void SkinController::OnSkinChange(CharacterSkinID skin) {
    OnBodySkinChanged(skin.bodySkinID);
    OnHeadSkinChanged(skin.headSkinID);
}

void SkinController::OnBodySkinChanged(int id) {
    // A part that is already worn is not set again.
    if (id != GetPlayerSkin().bodySkinID) {
        _menuCharacterSkin->SetBodySkin(id);
    }
}

void SkinController::OnHeadSkinChanged(int id) {
    if (id != GetPlayerSkin().headSkinID) {
        _menuCharacterSkin->SetHeadSkin(id);
    }
}

}  // namespace overcoat
