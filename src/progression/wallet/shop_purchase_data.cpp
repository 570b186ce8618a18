/*
 * Joins the wallet, the win counter and the saved advert counts behind one set of questions about
 * paying. Init has to run first, as it fills the wallet and the counts. Coins are taken on
 * purchase, while wins are merely compared with the price.
 */
#include "progression/wallet/shop_purchase_data.h"

#include <algorithm>

#include "match/lifecycle/win_counter.h"
#include "progression/wallet/wallet.h"

namespace overcoat {

void ShopPurchaseData::Init() {
    _links.wallet->SetMoneyAmount(ShopSave::LoadMoney());
    if (_settings.setMoneyCount) {
        // Replaces the loaded balance in memory; the file keeps its own until the next gain or
        // spend.
        _links.wallet->SetMoneyAmount(_settings.money);
        _links.winCounter->SetWinsCount(_settings.winsCount);
    }
    _rewardWatched = ShopSave::LoadRewardsWatched();
}

bool ShopPurchaseData::TryPurchaseForMoney(int price) {
    if (!_links.wallet->HasEnoughMoney(price)) {
        return false;
    }
    _links.wallet->GetMoney(price);
    return true;
}

bool ShopPurchaseData::TryPurchaseForWins(int price) const {
    return GetWinsCount() >= price;
}

int ShopPurchaseData::GetWinsCount() const {
    return _links.winCounter->WinsCount();
}

int ShopPurchaseData::GetRewardWatched(int slotID) {
    if (const RewardsWatched* known = Find(slotID)) {
        return known->count;
    }
    // The new entry stays in memory until an increase saves the whole list.
    _rewardWatched.push_back({slotID, 0});
    return 0;
}

void ShopPurchaseData::IncreaseRewardWathed(int slotID) {
    if (RewardsWatched* known = Find(slotID)) {
        ++known->count;
        ShopSave::SaveRewardsWatched(_rewardWatched);
    }
}

// The pointer goes into the vector, so it must not be kept across a push_back.
RewardsWatched* ShopPurchaseData::Find(int slotID) {
    const auto found = std::ranges::find(_rewardWatched, slotID, &RewardsWatched::slotID);
    return found != _rewardWatched.end() ? &*found : nullptr;
}

}  // namespace overcoat
