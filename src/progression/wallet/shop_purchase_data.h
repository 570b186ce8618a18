#pragma once

#include <vector>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "progression/saves/shop_save.h"

namespace overcoat {

class Wallet;
class WinCounter;

/// Answers whether the player can pay for a shop item: in coins, wins or adverts watched.
class ShopPurchaseData : public Component {
public:
    /// For debugging: with `setMoneyCount` the run starts with these coins and wins.
    struct Settings {
        bool setMoneyCount = false;
        int money = 0;
        int winsCount = 0;
        CONTENT_FIELDS(setMoneyCount, money, winsCount)
    };

    struct Links {
        Ref<Wallet> wallet;
        Ref<WinCounter> winCounter;
    };

    ShopPurchaseData(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    /// Loads the coins into the wallet, and the advert counts.
    void Init();

    bool TryPurchaseForMoney(int price);
    /// Wins are not spent.
    bool TryPurchaseForWins(int price) const;
    int GetWinsCount() const;

    int GetRewardWatched(int slotID);
    /// Ignores a slot that `GetRewardWatched` has never been asked about.
    void IncreaseRewardWathed(int slotID);

private:
    RewardsWatched* Find(int slotID);

    Settings _settings;
    Links _links;
    std::vector<RewardsWatched> _rewardWatched;
};

}  // namespace overcoat
