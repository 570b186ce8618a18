#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "progression/loot/multiply_loot_so.h"
#include "progression/loot/rarity_scale.h"

namespace overcoat {

/// The loot table: it owns every loot record, draws guns by rarity and keeps the records and
/// the loot file in step.
class LootContainer : public Component {
public:
    /// The file lists the guns in this order, then health, then money.
    struct Records {
        std::vector<std::unique_ptr<MultiplyLootSO>> guns;
        std::unique_ptr<HealthLootSO> health;
        std::unique_ptr<EndlessLoot> money;
    };

    explicit LootContainer(Records records);

    int LootLenght() const { return static_cast<int>(_records.guns.size()); }
    MultiplyLootSO& GetGunByIndex(int index) const;
    HealthLootSO& GetHealth() const { return *_records.health; }
    EndlessLoot& GetMoney() const { return *_records.money; }
    std::vector<Ref<GunSO>> GetGunSOArray() const;

    /// A gun by rarity, and one that can be opened whenever there is any.
    MultiplyLootSO& GetRandomGun() const;
    /// The number of guns that have the cards for an upgrade.
    int CountOfUpgrade() const;

    /// Rewrites the loot file. Upgrades and added cards do so by themselves.
    void SaveLoot() const;
    /// Reads the three loot files, if there are any, and restores the records by position.
    void LoadLoot();
    /// Takes every record back to a first start, and saves.
    void ResetLoot();

    /// Raised when `LoadLoot` or `ResetLoot` has replaced the state of the records.
    Event<> onReloaded;

private:
    std::vector<LootSO*> InSaveOrder() const;
    int FindLootIndexByRarness(int rank) const;
    int FindNextOpen(int start) const;

    Records _records;
    RarityScale _scale;
};

}  // namespace overcoat
