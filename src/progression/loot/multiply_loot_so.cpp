/*
 * Adds a card balance to a loot record. Cards come in through `AddCards`, `NeedToOpenItem` prices
 * the next upgrade from the current level, and the base class's `Upgrade` calls `Upgradeinfo` to
 * pay before it raises that level.
 */
#include "progression/loot/multiply_loot_so.h"

#include <algorithm>

#include "services/events/analitycs.h"
#include "weapons/cards/gun_so.h"

namespace overcoat {
namespace {

constexpr int kHealthLevelsPerStep = 5;
constexpr int kHealthCardsPerStep = 10;

}  // namespace

MultiplyLootSO::MultiplyLootSO(Settings settings, int needToOpenItem, std::unique_ptr<ItemSO> loot,
                               Action save)
    : LootSO(std::move(settings), std::move(loot), std::move(save)),
      _needToOpenItem(needToOpenItem) {}

int MultiplyLootSO::NeedToOpenItem() const {
    // With a base of 10, levels 0 and 1 both cost 10 and level 3 costs 30.
    return _needToOpenItem * std::max(Level(), 1);
}

GunSO& MultiplyLootSO::Gun() const {
    return dynamic_cast<GunSO&>(Loot());
}

bool MultiplyLootSO::IsCanUpgrade() const {
    return _playerHaveCards >= NeedToOpenItem();
}

float MultiplyLootSO::Progression() const {
    return static_cast<float>(_playerHaveCards) / static_cast<float>(NeedToOpenItem());
}

bool MultiplyLootSO::IsCanOpen() const {
    return !_isMarkAsUsed;
}

void MultiplyLootSO::OpenLoot() {
    // `AddCards` sets this flag, so a first unlock is reported only if the gun is opened before
    // its cards are added.
    if (!_isAvaliableInShop) {
        Analitycs::WeaponUnlocked(Gun().GetWeaponType());
    }
    MarkAsUsed();
}

void MultiplyLootSO::AddCards(int value) {
    _isAvaliableInShop = true;
    _playerHaveCards += value;
    // Open here means that the cards suffice for an upgrade; it is set before the base call, which
    // saves.
    _isOpen = IsCanUpgrade();
    LootSO::AddCards(value);
}

void MultiplyLootSO::Load(int playerHaveCards, int markAsUsedCount, int level, bool isOpen,
                          bool isAvaliableInShop) {
    LootSO::Load(playerHaveCards, markAsUsedCount, level, isOpen, isAvaliableInShop);
    ApplyPistolRule();
    _playerHaveCards = playerHaveCards;
}

void MultiplyLootSO::Upgradeinfo() {
    _playerHaveCards -= NeedToOpenItem();
}

void MultiplyLootSO::ResetInheritance() {
    _playerHaveCards = 0;
}

int HealthLootSO::NeedToOpenItem() const {
    // Integer division: with a base of 20, levels 0 to 4 cost 20 and levels 5 to 9 cost 30.
    return BaseThreshold() + kHealthCardsPerStep * (Level() / kHealthLevelsPerStep);
}

}  // namespace overcoat
