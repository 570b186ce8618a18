#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/math/color.h"
#include "weapons/cards/item_so.h"

namespace overcoat {

/// A loot record: an item with what the player has done to collect it. This plain kind is drawn
/// once and upgraded once.
class LootSO : public Referable {
public:
    struct Settings {
        std::string assetName;
        std::string caption;   ///< What screens call the item; its own name goes into the save.
        int rarnessIndex = 0;  ///< A higher rank is rarer.
        Color color = {};      ///< Behind its picture; it tells the rank.
    };

    /// The record that the player owns from the start.
    static constexpr const char* kPistolAssetName = "PistolLootSO";

    /// `save` rewrites the loot file.
    LootSO(Settings settings, std::unique_ptr<ItemSO> loot, Action save);

    const std::string& Name() const { return _loot->GetName(); }
    const std::string& Caption() const { return _settings.caption; }
    int Level() const { return _loot->GetLevel(); }
    ui::SpriteRef Sprite() const { return _loot->Sprite(); }
    ui::SpriteRef InfoSprite() const { return _loot->InfoSprite(); }
    ui::SpriteRef SecretSideSprite() const { return _loot->SecretSideSprite(); }
    Color BackColor() const { return _settings.color; }
    ItemSO& Loot() const { return *_loot; }
    int Rarness() const { return _settings.rarnessIndex; }

    int LastCardsAdd() const { return _cardsAdd; }
    int MarkAsUsedCount() const { return _markAsUsedCount; }
    bool IsAvaliableInShop() const { return _isAvaliableInShop; }
    bool IsOpen() const { return _isOpen; }
    /// It has been drawn exactly once.
    bool IsNewLoot() const { return _markAsUsedCount == 1; }

    virtual bool IsCanUpgrade() const;
    /// The share of the next upgrade's cards that is collected; it can pass 1.
    virtual float Progression() const;
    /// Whether a box may draw it.
    virtual bool IsCanOpen() const;
    /// Counts a draw. The `AddCards` that follows it saves.
    virtual void OpenLoot();
    virtual void AddCards(int value);
    virtual void Load(int playerHaveCards, int markAsUsedCount, int level, bool isOpen,
                      bool isAvaliableInShop);

    /// Does nothing unless `IsCanUpgrade`.
    void Upgrade();
    /// Keeps it from being drawn again until `UnMarkAsUsed`.
    void MarkAsUsed();
    void UnMarkAsUsed() { _isMarkAsUsed = false; }
    void ResetData();

    /// `handler` runs after an upgrade and after cards are added, for as long as `owner` lives.
    void SubscribeOnUpgradeEvent(const Referable& owner, Action handler);
    void UnsubscribeFromUpgradeEvent(const Referable& owner) { _onUpgrade.Remove(owner); }

protected:
    /// Pays for the upgrade that is about to happen.
    virtual void Upgradeinfo() {}
    virtual void ResetInheritance() {}

    /// The pistol is always open, in the shop and counted as drawn.
    void ApplyPistolRule();

    bool _isOpen = false;
    bool _isMarkAsUsed = false;
    bool _isAvaliableInShop = false;

private:
    Settings _settings;
    std::unique_ptr<ItemSO> _loot;
    Action _save;
    Event<> _onUpgrade;
    int _markAsUsedCount = 0;
    int _cardsAdd = 0;
};

/// A record that can always be drawn: the coins.
class EndlessLoot : public LootSO {
public:
    using LootSO::LootSO;

    float Progression() const override { return -1.0F; }
    bool IsCanOpen() const override { return true; }
    void OpenLoot() override { _isAvaliableInShop = true; }
};

}  // namespace overcoat
