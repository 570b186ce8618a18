#pragma once

#include "progression/loot/loot_so.h"

namespace overcoat {

class GunSO;

/// A record that collects cards and spends them on upgrades: a gun.
class MultiplyLootSO : public LootSO {
public:
    /// `needToOpenItem` is the number of cards that the first upgrade takes.
    MultiplyLootSO(Settings settings, int needToOpenItem, std::unique_ptr<ItemSO> loot,
                   Action save);

    int PlayerHaveCards() const { return _playerHaveCards; }
    /// The cards that the next upgrade takes.
    virtual int NeedToOpenItem() const;
    /// The item; throws when it is no gun.
    GunSO& Gun() const;

    bool IsCanUpgrade() const override;
    float Progression() const override;
    bool IsCanOpen() const override;
    void OpenLoot() override;
    void AddCards(int value) override;
    void Load(int playerHaveCards, int markAsUsedCount, int level, bool isOpen,
              bool isAvaliableInShop) override;

protected:
    int BaseThreshold() const { return _needToOpenItem; }

private:
    void Upgradeinfo() override;
    void ResetInheritance() override;

    int _playerHaveCards = 0;
    int _needToOpenItem;
};

/// The health upgrade, whose price in cards rises only every fifth level.
class HealthLootSO : public MultiplyLootSO {
public:
    using MultiplyLootSO::MultiplyLootSO;

    int NeedToOpenItem() const override;
};

}  // namespace overcoat
