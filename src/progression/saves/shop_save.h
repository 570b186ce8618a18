#pragma once

#include <vector>

#include "characters/look/character_skin_id.h"

namespace overcoat {

/// The adverts watched towards one shop item.
struct RewardsWatched {
    int slotID = 0;
    int count = 0;

    bool operator==(const RewardsWatched&) const = default;
};

/// Owns the four shop files. A missing or damaged file reads as empty or zero.
class ShopSave {
public:
    static void SaveShopPurchases(const std::vector<int>& ids);
    static std::vector<int> LoadPurchases();

    static void SaveRewardsWatched(const std::vector<RewardsWatched>& rewards);
    static std::vector<RewardsWatched> LoadRewardsWatched();

    static void SaveCurrentSkin(CharacterSkinID skin);
    static CharacterSkinID LoadCurrentSkin();

    static void SaveMoney(int money);
    static int LoadMoney();

    static void Clear();
};

}  // namespace overcoat
