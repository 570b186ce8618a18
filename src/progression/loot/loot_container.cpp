/*
 * Draws guns by rarity and copies the state of the loot records to and from the save. A draw rolls
 * a rank, picks a gun of that rank and moves on to another if none there may be drawn; it marks
 * nothing, so opening the gun is left to the caller. Saving and loading both walk `InSaveOrder`,
 * and it is this shared order, not the names, that pairs entries with records.
 */
#include "progression/loot/loot_container.h"

#include <algorithm>

#include "platform/math/random.h"
#include "progression/saves/loot_saving_controller.h"
#include "weapons/cards/gun_so.h"

namespace overcoat {
namespace {

std::vector<int> RanksOf(const LootContainer::Records& records) {
    std::vector<int> ranks;
    for (const auto& gun : records.guns) {
        ranks.push_back(gun->Rarness());
    }
    return ranks;
}

SavedLoot Describe(const LootSO& loot) {
    // Guns and health count cards; the coins do not, and get `kNoCards` instead.
    const auto* cards = dynamic_cast<const MultiplyLootSO*>(&loot);
    return {.name = loot.Name(),
            .level = loot.Level(),
            .isOpen = loot.IsOpen(),
            .markAsUsedCount = loot.MarkAsUsedCount(),
            .isAvaliableInShop = loot.IsAvaliableInShop(),
            .playerHaveCards = cards != nullptr ? cards->PlayerHaveCards() : SavedLoot::kNoCards};
}

}  // namespace

// `_scale` reads `_records` after the move into it, which works because `_records` is declared
// first. Throws when the guns have fewer than two distinct ranks.
LootContainer::LootContainer(Records records)
    : _records(std::move(records)), _scale(RanksOf(_records)) {}

MultiplyLootSO& LootContainer::GetGunByIndex(int index) const {
    return *_records.guns.at(static_cast<std::size_t>(index));
}

std::vector<Ref<GunSO>> LootContainer::GetGunSOArray() const {
    std::vector<Ref<GunSO>> guns;
    for (const auto& gun : _records.guns) {
        guns.emplace_back(gun->Gun());
    }
    return guns;
}

MultiplyLootSO& LootContainer::GetRandomGun() const {
    const int rank = _scale.FindRarnessByDropChance(Random::Range(0, RarityScale::kRolls));
    return GetGunByIndex(FindNextOpen(FindLootIndexByRarness(rank)));
}

int LootContainer::FindLootIndexByRarness(int rank) const {
    std::vector<int> candidates;
    for (int i = 0; i < LootLenght(); ++i) {
        if (GetGunByIndex(i).Rarness() == rank && GetGunByIndex(i).IsCanOpen()) {
            candidates.push_back(i);
        }
    }
    // Index 0 also stands for no match; `FindNextOpen` then searches from there, whatever the
    // rank.
    return candidates.empty() ? 0 : Random::Pick(candidates);
}

int LootContainer::FindNextOpen(int start) const {
    // Wraps round: of 5 guns, a start at 3 tries 3, 4, 0, 1, 2. If none can be drawn, `start`
    // comes back, so the draw still yields a gun.
    for (int step = 0; step < LootLenght(); ++step) {
        const int index = (start + step) % LootLenght();
        if (GetGunByIndex(index).IsCanOpen()) {
            return index;
        }
    }
    return start;
}

int LootContainer::CountOfUpgrade() const {
    return static_cast<int>(std::ranges::count_if(_records.guns, &MultiplyLootSO::IsCanUpgrade));
}

std::vector<LootSO*> LootContainer::InSaveOrder() const {
    std::vector<LootSO*> all;
    for (const auto& gun : _records.guns) {
        all.push_back(gun.get());
    }
    all.push_back(_records.health.get());
    all.push_back(_records.money.get());
    return all;
}

void LootContainer::SaveLoot() const {
    SaveLootStruct entries;
    for (const LootSO* loot : InSaveOrder()) {
        entries.push_back(Describe(*loot));
    }
    LootSavingController::SaveLootToFile(entries);
}

void LootContainer::LoadLoot() {
    LootSavingController::LoadLootSaveFile();
    const SaveLootStruct& entries = LootSavingController::SaveLoot();
    const std::vector<LootSO*> records = InSaveOrder();
    // A shorter file leaves the remaining records as they are, and surplus entries are ignored.
    for (std::size_t i = 0; i < std::min(entries.size(), records.size()); ++i) {
        const SavedLoot& entry = entries[i];
        records[i]->Load(std::max(entry.playerHaveCards, 0), entry.markAsUsedCount, entry.level,
                         entry.isOpen, entry.isAvaliableInShop);
    }
    onReloaded();
}

void LootContainer::ResetLoot() {
    for (LootSO* loot : InSaveOrder()) {
        loot->ResetData();
    }
    SaveLoot();
    onReloaded();
}

}  // namespace overcoat
