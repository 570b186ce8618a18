/*
 * Loads what the player owns and wears, gives the slots their state, and saves again when a slot
 * reports a purchase or an owned item is newly equipped. _currentSkin is the equipped pair, while
 * the menu's character may wear something that is only being tried on; OnClose brings the two
 * together again.
 */
#include "progression/shop/shop_controller.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "foundation/math/custom_extentions.h"
#include "progression/cards/card_grid.h"
#include "progression/saves/shop_save.h"
#include "progression/shop/shop_slot.h"
#include "progression/shop/skin_controller.h"
#include "progression/wallet/shop_purchase_data.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

void ReportUnlock(const ShopItem& item) {
    // The enum values serve as indexes, so both lists must keep the order of their enums. at()
    // throws for a value past the end.
    constexpr std::array kRarities{"common", "rare", "special"};
    constexpr std::array kPriceTypes{"money", "reward", "wins_count"};
    std::string name = item.itemName;
    // "Red Hat" becomes "red_hat". The cast to unsigned char is needed because tolower is
    // undefined for negative values other than EOF.
    for (char& letter : name) {
        letter = letter == ' '
                     ? '_'
                     : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    Analitycs::SkinUnlocked(item.part == SkinPart::Head ? "head_skin" : "body_skin", name,
                            kRarities.at(static_cast<std::size_t>(item.itemRarity)),
                            kPriceTypes.at(static_cast<std::size_t>(item.itemPriceType)));
}

}  // namespace

void ShopController::Init() {
    if (_clearShopSave) {
        ShopSave::Clear();
    }
    _links.shopPurchaseData->Init();
    _shopPurchases = ShopSave::LoadPurchases();
    // An id that no item of its part has becomes 0 here, before the pair is worn or compared with
    // a slot.
    _currentSkin = _links.skinController->Validated(ShopSave::LoadCurrentSkin());
    _links.skinController->OnSkinChange(_currentSkin);
    InitSlots();
    HideShop();
}

void ShopController::OnOpen() {
    _links.cardGrid->RefreshCards();
}

void ShopController::OnClose() {
    _links.skinController->OnSkinChange(_currentSkin);
}

void ShopController::InitSlots() {
    CustomExtentions::FindObjects<ShopSlot>(&Object(), _slots);
    for (const Ref<ShopSlot>& slot : _slots) {
        const ShopItem& item = slot->Item();
        slot->Init(*_links.shopPurchaseData, std::ranges::count(_shopPurchases, item.itemID) > 0);
        slot->onSlotClicked.Add(*this, [this](const ShopItem& clicked, bool purchased) {
            OnSlotClicked(clicked, purchased);
        });
        slot->onSlotPurchased.Add(*this,
                                  [this](const ShopItem& bought) { OnItemPurchased(bought); });
    }
}

void ShopController::OnSlotClicked(const ShopItem& item, bool purchased) {
    // Only an owned item that is not yet equipped changes the pair and is saved. An item that is
    // not owned just goes on the character below, and a second click on the equipped one writes
    // nothing.
    if (purchased && EquippedInPlaceOf(item) != item.itemID) {
        EquippedInPlaceOf(item) = item.itemID;
        ShopSave::SaveCurrentSkin(_currentSkin);
        MarkEquipped();
    }
    if (item.part == SkinPart::Head) {
        _links.skinController->OnHeadSkinChanged(item.itemID);
    } else {
        _links.skinController->OnBodySkinChanged(item.itemID);
    }
}

void ShopController::OnItemPurchased(const ShopItem& item) {
    ReportUnlock(item);
    // The save writes the whole list, so the new id has to be added first.
    _shopPurchases.push_back(item.itemID);
    ShopSave::SaveShopPurchases(_shopPurchases);
}

// Returns a reference into _currentSkin, so assigning to the result equips the item. For head item
// 7, headSkinID becomes 7 and bodySkinID stays as it was.
int& ShopController::EquippedInPlaceOf(const ShopItem& item) {
    return item.part == SkinPart::Head ? _currentSkin.headSkinID : _currentSkin.bodySkinID;
}

// Every slot is set from the pair, so that the frame of body 0 goes when another body is equipped.
void ShopController::MarkEquipped() {
    for (const Ref<ShopSlot>& slot : _slots) {
        slot->SetSelected(EquippedInPlaceOf(slot->Item()) == slot->Item().itemID);
    }
}

}  // namespace overcoat
