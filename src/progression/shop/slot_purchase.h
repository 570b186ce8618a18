#pragma once

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class ShopPurchaseData;

/// The price tag of a shop slot, which also knows how that price is paid.
class SlotPurchase : public Component {
public:
    explicit SlotPurchase(ui::Text& label);

    /// Also fills the label.
    void SetPurchaseData(int itemID, int price, ShopPurchaseData& purchaseData,
                         Action onSlotPurchased);
    /// Calls back when the item is paid for: at once, later or never.
    virtual void TryPurchase() = 0;

protected:
    virtual void ShowPrice() = 0;

    Ref<ui::Text> _label;
    Ref<ShopPurchaseData> _purchaseData;
    Action _onSlotPurchased;
    int _itemID = 0;
    int _price = 0;
};

class MoneySlotPurchase final : public SlotPurchase {
public:
    using SlotPurchase::SlotPurchase;
    void TryPurchase() override;

private:
    void ShowPrice() override;
};

/// Unlocks at a number of wins, which are not spent.
class WinSlotPurchase final : public SlotPurchase {
public:
    using SlotPurchase::SlotPurchase;
    void TryPurchase() override;

private:
    void OnEnable() override;
    void ShowPrice() override;
};

/// Unlocks after a number of rewarded adverts, one for each try.
class RewardSlotPurchase final : public SlotPurchase {
public:
    using SlotPurchase::SlotPurchase;
    void TryPurchase() override;
    void RewardWatched(bool watched);

private:
    void ShowPrice() override;
    int AdvertsLeft() const;
};

}  // namespace overcoat
