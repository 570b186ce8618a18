/*
 * Shows an item with its price or, once it is owned, with the select text instead. Init passes the
 * purchase a callback, and through it a completed payment marks the slot as owned and tells the
 * listeners.
 */
#include "progression/shop/shop_slot.h"

#include "foundation/sound/sound_controller.h"
#include "platform/ui/image.h"
#include "progression/shop/slot_purchase.h"

namespace overcoat {

void ShopSlot::Init(ShopPurchaseData& purchaseData, bool isPurchased) {
    _links.slotImage->SetSprite(_shopItem.itemImage);
    _links.slotBackground->SetSprite(_shopItem.slotBackground);
    _isPurchased = isPurchased;
    if (isPurchased) {
        HidePurchase();
    } else {
        _links.slotPurchase->SetPurchaseData(_shopItem.itemID, _shopItem.price, purchaseData,
                                             [this] { OnSlotPurchased(); });
    }
}

void ShopSlot::SlotClicked() {
    SoundController::Sounds()->PlaySlotSound();
    if (!_isPurchased) {
        _links.slotPurchase->TryPurchase();
    }
    // The flag is read after TryPurchase, so a purchase that completes inside that call is
    // reported as owned. One that completes later is still reported as not owned here.
    onSlotClicked(_shopItem, _isPurchased);
}

void ShopSlot::SetSelected(bool selected) {
    _links.selectFrame->SetActive(selected);
}

void ShopSlot::OnSlotPurchased() {
    _isPurchased = true;
    SoundController::Sounds()->PlayPurchaseSound();
    HidePurchase();
    onSlotPurchased(_shopItem);
}

void ShopSlot::HidePurchase() {
    _links.slotPurchase->Object().SetActive(false);
    _links.selectText->SetActive(true);
}

}  // namespace overcoat
