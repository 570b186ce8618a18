/*
 * Keeps the collecting state of one loot item beside the item itself, which holds the level.
 * `AddCards` and a successful `Upgrade` notify listeners and then save; marking, loading and
 * resetting do neither here.
 */
#include "progression/loot/loot_so.h"

#include <algorithm>

#include "platform/core/log.h"

namespace overcoat {

LootSO::LootSO(Settings settings, std::unique_ptr<ItemSO> loot, Action save)
    : _settings(std::move(settings)), _loot(std::move(loot)), _save(std::move(save)) {
    ApplyPistolRule();
}

bool LootSO::IsCanUpgrade() const {
    return Level() == 0 && _isOpen;
}

float LootSO::Progression() const {
    return 0.0F;
}

bool LootSO::IsCanOpen() const {
    return !_isOpen && !_isMarkAsUsed;
}

void LootSO::OpenLoot() {
    _isOpen = true;
    _isAvaliableInShop = true;
    MarkAsUsed();
}

void LootSO::AddCards(int value) {
    // The latest amount, not a total; the plain record keeps no card count.
    _cardsAdd = value;
    _onUpgrade();
    _save();
}

void LootSO::Load(int /*playerHaveCards*/, int markAsUsedCount, int level, bool isOpen,
                  bool isAvaliableInShop) {
    _markAsUsedCount = markAsUsedCount;
    _loot->SetLevel(level);
    _isOpen = isOpen;
    _isAvaliableInShop = isAvaliableInShop;
    // The mark is not among the loaded values, so a load simply clears it.
    _isMarkAsUsed = false;
}

void LootSO::Upgrade() {
    if (!IsCanUpgrade()) {
        return;
    }
    // Has to come before the level rises, since the price of an upgrade can depend on the current
    // level.
    Upgradeinfo();
    _loot->Upgrade();
    _onUpgrade();
    _save();
}

void LootSO::MarkAsUsed() {
    ++_markAsUsedCount;
    _isMarkAsUsed = true;
    Log::Info("_markAsUsedCount  {}", _markAsUsedCount);
}

void LootSO::ResetData() {
    _loot->ResetData();
    _markAsUsedCount = 0;
    _cardsAdd = 0;
    _isOpen = false;
    _isMarkAsUsed = false;
    _isAvaliableInShop = false;
    ResetInheritance();
    // The flags were just cleared, so the pistol has to be opened again.
    ApplyPistolRule();
}

void LootSO::SubscribeOnUpgradeEvent(const Referable& owner, Action handler) {
    _onUpgrade.Add(owner, std::move(handler));
}

void LootSO::ApplyPistolRule() {
    if (_settings.assetName == kPistolAssetName && !_isOpen) {
        _isOpen = true;
        _isAvaliableInShop = true;
        _markAsUsedCount = std::max(_markAsUsedCount, 1);
    }
}

}  // namespace overcoat
