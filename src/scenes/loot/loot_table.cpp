/*
 * Reads the loot catalogue, checks it and turns it into the records of a `LootContainer`. Guns are
 * read as a list whose order matters, since other code counts on the pistol and the bazooka at
 * fixed indexes. Health and money are read one by one from their own nodes. Every record receives
 * the same save action, which reaches the container through its scene object because the container
 * is created last, from the finished records.
 */
#include "scenes/loot/loot_table.h"

#include <set>

#include "platform/content/content.h"
#include "progression/loot/loot_container.h"
#include "scenes/loot/loot_pictures.h"
#include "scenes/weapons/gun_catalogue.h"
#include "weapons/cards/gun_so.h"

namespace overcoat {
namespace {

// Widths of the two pictures made for each gun; `GunPicture` derives heights of 240 and 420 from
// them.
constexpr int kCardPixels = 320;
constexpr int kInfoPixels = 560;
/// What the first boxes and the menu's tutorial count on.
constexpr std::size_t kGunCount = 8;
constexpr std::size_t kPistolIndex = 1;
constexpr std::size_t kBazookaIndex = 2;
constexpr int kFirstPistolCards = 10;
constexpr int kRankCount = 4;

struct GunEntry {
    WeaponType weapon = WeaponType::Pistol;
    std::string asset;
    std::string name;
    int rarity = 0;
    int cards = 0;
    CONTENT_FIELDS(weapon, asset, name, rarity, cards)

    void Check(const ContentNode& node) const {
        // The rank is also the index into the four rarity colours, so it has to stay below
        // `kRankCount`.
        node["rarity"].Require(rarity >= 0 && rarity < kRankCount, "must be 0 to 3");
        node["cards"].Require(cards > 0, "must be above 0");
    }
};

std::vector<GunEntry> ReadGuns(const ContentNode& node) {
    auto guns = node.As<std::vector<GunEntry>>();
    // The count is checked first because the lines below index into the list.
    node.Require(guns.size() == kGunCount, "must list eight guns");
    const GunEntry& pistol = guns[kPistolIndex];
    node.Require(pistol.weapon == WeaponType::Pistol && pistol.asset == LootSO::kPistolAssetName,
                 "must have the pistol, as the asset \"PistolLootSO\", at index 1");
    // `cards` is what an upgrade costs, so a pistol that needs 10 passes and one that needs 11 is
    // refused.
    node.Require(pistol.cards <= kFirstPistolCards,
                 "must let the 10 cards of the first box upgrade the pistol");
    node.Require(guns[kBazookaIndex].weapon == WeaponType::Bazooka,
                 "must have the bazooka at index 2");
    // The set counts distinct ranks, not guns. Ranks 0, 0, 1, 1 count as two and pass, while 0, 1,
    // 2 count as three and fail, as does a single rank.
    std::set<int> ranks;
    for (const GunEntry& gun : guns) {
        ranks.insert(gun.rarity);
    }
    node.Require(ranks.size() == 2 || ranks.size() == 4, "must use 2 or 4 rarity ranks");
    return guns;
}

// One icon serves as both the small and the large picture here, unlike the guns, which have one
// rendered for each size.
std::unique_ptr<ItemSO> MakeItem(const std::string& name, const ContentNode& node,
                                 const ui::SpriteRef& back) {
    const auto icon = node.Read<ui::SpriteRef>("icon");
    return std::make_unique<ItemSO>(ItemSO::Look{name, icon, icon, back});
}

}  // namespace

LootContainer& BuildLootTable(SceneObject& parent) {
    const ContentNode table = Content::Load("catalogues/loot.json");
    const auto back = table.Read<ui::SpriteRef>("cardBack");
    SceneObject& object = parent.AddChild("LootTable");
    // The container doesn't exist yet, so the action looks it up when it runs. It must not be
    // called before the `Add` at the end of this function.
    const Action save = [&object] { object.Get<LootContainer>().SaveLoot(); };

    const auto colors = table.Read<std::array<Color, kRankCount>>("rarityColors");
    LootContainer::Records records;
    for (const GunEntry& gun : ReadGuns(table["guns"])) {
        const ItemSO::Look look{gun.name, GunPicture(gun.weapon, kCardPixels),
                                GunPicture(gun.weapon, kInfoPixels), back};
        // Records are appended in catalogue order, which keeps the indexes checked by `ReadGuns`
        // valid in the container's list.
        records.guns.push_back(std::make_unique<MultiplyLootSO>(
            LootSO::Settings{gun.asset, gun.name, gun.rarity,
                             colors.at(static_cast<std::size_t>(gun.rarity))},
            gun.cards, MakeGunCard(gun.weapon, look), save));
    }

    const ContentNode health = table["health"];
    // Health isn't read through `GunEntry`, so its card count needs a check of its own.
    health["cards"].Require(health.Read<int>("cards") > 0, "must be above 0");
    records.health = std::make_unique<HealthLootSO>(
        LootSO::Settings{"HealthLootSO", health.Read<std::string>("caption"), 0,
                         health.Read<Color>("color")},
        health.Read<int>("cards"), MakeItem("Health", health, back), save);

    const ContentNode money = table["money"];
    // Money has no card count to read or check; its record takes just the settings, the item and
    // the save action.
    records.money = std::make_unique<EndlessLoot>(
        LootSO::Settings{"CoinLootSO", money.Read<std::string>("caption"), 0,
                         money.Read<Color>("color")},
        MakeItem("Coin", money, back), save);
    return object.Add<LootContainer>(std::move(records));
}

}  // namespace overcoat
