#pragma once

#include "platform/scene/component.h"
#include "progression/shop/shop_item.h"

namespace overcoat {

class ShopPurchaseData;
class SlotPurchase;

/// Shows one item of the shop, with its price until it is owned.
class ShopSlot : public Component {
public:
    struct Links {
        Ref<SlotPurchase> slotPurchase;
        Ref<ui::Image> slotImage;
        Ref<ui::Image> slotBackground;
        Ref<SceneObject> selectText;   ///< Takes the place of the price.
        Ref<SceneObject> selectFrame;  ///< Shown while the item is equipped.
    };

    ShopSlot(ShopItem item, Links links) : _shopItem(std::move(item)), _links(std::move(links)) {}

    /// With whether the item is owned once the click has had its chance to buy it.
    Event<const ShopItem&, bool> onSlotClicked;
    Event<const ShopItem&> onSlotPurchased;

    void Init(ShopPurchaseData& purchaseData, bool isPurchased);
    const ShopItem& Item() const { return _shopItem; }

    void SlotClicked();
    void SetSelected(bool selected);

private:
    void OnSlotPurchased();
    void HidePurchase();

    ShopItem _shopItem;
    Links _links;
    bool _isPurchased = false;
};

}  // namespace overcoat
