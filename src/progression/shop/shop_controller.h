#pragma once

#include <vector>

#include "characters/look/character_skin_id.h"
#include "platform/scene/component.h"

namespace overcoat {

class CardGrid;
class ShopPurchaseData;
class ShopSlot;
class SkinController;
struct ShopItem;

/// Keeps what the player owns and has equipped, and runs the slots below its object.
class ShopController : public Component {
public:
    struct Links {
        Ref<CardGrid> cardGrid;
        Ref<ShopPurchaseData> shopPurchaseData;
        Ref<SkinController> skinController;
    };

    /// `clearShopSave` deletes the shop's files at every start.
    ShopController(bool clearShopSave, Links links)
        : _clearShopSave(clearShopSave), _links(std::move(links)) {}

    /// Once: loads the coins, the purchases and the skin, and hides the shop.
    void Init();

    void ShowShop() { Object().SetActive(true); }
    void HideShop() { Object().SetActive(false); }
    void OnOpen();
    /// Takes off whatever was only being tried on.
    void OnClose();

private:
    void InitSlots();
    void OnSlotClicked(const ShopItem& item, bool purchased);
    void OnItemPurchased(const ShopItem& item);
    int& EquippedInPlaceOf(const ShopItem& item);
    void MarkEquipped();

    bool _clearShopSave;
    Links _links;
    std::vector<int> _shopPurchases;
    std::vector<Ref<ShopSlot>> _slots;
    CharacterSkinID _currentSkin;
};

}  // namespace overcoat
