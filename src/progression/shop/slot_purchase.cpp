/*
 * Offers three ways to pay for a slot: coins, wins and watched adverts. SetPurchaseData has to
 * come first, since it supplies the price, the purchase data and the callback that reports a
 * completed payment. Adverts are counted per item, so that payment can take several clicks.
 */
#include "progression/shop/slot_purchase.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/ui/text.h"
#include "progression/wallet/shop_purchase_data.h"
#include "services/adverts/app_lovin_manager.h"

namespace overcoat {

SlotPurchase::SlotPurchase(ui::Text& label) : _label(label) {}

void SlotPurchase::SetPurchaseData(int itemID, int price, ShopPurchaseData& purchaseData,
                                   Action onSlotPurchased) {
    _itemID = itemID;
    _price = price;
    _purchaseData = purchaseData;
    _onSlotPurchased = std::move(onSlotPurchased);
    ShowPrice();
}

void MoneySlotPurchase::TryPurchase() {
    if (_purchaseData->TryPurchaseForMoney(_price)) {
        _onSlotPurchased();
    }
}

void MoneySlotPurchase::ShowPrice() {
    _label->SetText(fmt::format("<sprite index= 0>{}", _price));
}

void WinSlotPurchase::TryPurchase() {
    if (_purchaseData->TryPurchaseForWins(_price)) {
        _onSlotPurchased();
    }
}

void WinSlotPurchase::OnEnable() {
    // Until SetPurchaseData has run there is no count to show. Later enabling rewrites the label,
    // as the wins may have changed.
    if (_purchaseData) {
        ShowPrice();
    }
}

void WinSlotPurchase::ShowPrice() {
    // The count stops at the price: 12 wins towards a price of 10 read as 10/10.
    _label->SetText(
        fmt::format("{}/{} 胜利", std::min(_purchaseData->GetWinsCount(), _price), _price));
}

void RewardSlotPurchase::TryPurchase() {
    if (AppLovinManager::Ad()->IsRewardReady()) {
        AppLovinManager::Ad()->ShowRewardedAd([this](bool watched) { RewardWatched(watched); },
                                              "激励-获取皮肤");
    }
}

void RewardSlotPurchase::RewardWatched(bool watched) {
    if (!watched) {
        return;
    }
    // Counted before the remainder is worked out: at a price of 3 with 2 watched, this advert
    // leaves 0 and completes the purchase.
    _purchaseData->IncreaseRewardWathed(_itemID);
    if (AdvertsLeft() > 0) {
        ShowPrice();
    } else {
        _onSlotPurchased();
    }
}

void RewardSlotPurchase::ShowPrice() {
    const int left = AdvertsLeft();
    _label->SetText(left > 1 ? fmt::format("{}X", left) : "");
}

int RewardSlotPurchase::AdvertsLeft() const {
    // At a price of 3, a count of 5 is taken as 3 and leaves 0, not -2.
    return _price - Clamp(_purchaseData->GetRewardWatched(_itemID), 0, _price);
}

}  // namespace overcoat
