/*
 * Turns the track's catalogue into a TrackPlan and checks each entry while its place in the
 * content is still known. ReadRevard reads an entry's type first and passes guns on to
 * ReadGunRevard, which takes name, caption, colour and picture from the loot table instead of the
 * entry.
 */
#include "scenes/track/track_catalogue.h"

#include "platform/content/content.h"
#include "platform/ui/sprite.h"
#include "progression/loot/loot_container.h"
#include "scenes/loot/loot_pictures.h"

namespace overcoat {
namespace {

BattlePassRevardSO ReadGunRevard(const ContentNode& node, const LootContainer& table) {
    node.AllowOnly({"type", "gun"});
    const auto index = node.Read<int>("gun");
    // Comes before the lookup, so a bad place is reported against the entry: with five guns, 0 to
    // 4 pass, and -1 and 5 do not.
    node["gun"].Require(index >= 0 && index < table.LootLenght(),
                        "must be a place in the loot table");
    MultiplyLootSO& gun = table.GetGunByIndex(index);
    return {gun.Name(), RevardType::GUN, gun.Caption(), gun.BackColor(), gun.Sprite(), gun.Sprite(),
            gun};
}

BattlePassRevardSO ReadRevard(const ContentNode& node, const LootContainer& table) {
    const auto type =
        node["type"].AsEnum<RevardType>({"money", "token", "lootbox", "cards", "gun"});
    if (type == RevardType::GUN) {
        return ReadGunRevard(node, table);
    }
    node.AllowOnly({"name", "type", "text", "color", "icon"});
    const auto name = node.Read<std::string>("name");
    // Compares two truths, so it fails in both directions: the type money named "Cards" gives true
    // == false, and the type cards under another name gives false == true.
    node["name"].Require((name == BattlePassRevardSO::kCardsName) == (type == RevardType::CARDS),
                         "must be \"Cards\" for the type cards, and only for that");
    // A loot box takes the shared box picture, so its entry needs no icon.
    const ui::SpriteRef sprite =
        type == RevardType::LOOTBOX ? BoxPicture() : node.Read<ui::SpriteRef>("icon");
    return {name, type, node.Read<std::string>("text"), node.Read<Color>("color"), sprite, sprite};
}

}  // namespace

TrackPlan ReadTrackPlan(const LootContainer& table) {
    const ContentNode catalogue = Content::Load("catalogues/track.json");
    TrackPlan plan;
    plan.leagueSprites = catalogue.Read<decltype(plan.leagueSprites)>("leagues");
    const std::vector<ContentNode> revards = catalogue["rewards"].Items();
    // Checked before the loop, since a longer list would run past the plan's fixed array and a
    // shorter one would leave its last rewards unset.
    catalogue["rewards"].Require(revards.size() == plan.revards.size(), "must list eleven rewards");
    for (std::size_t index = 0; index < revards.size(); ++index) {
        plan.revards.at(index) = ReadRevard(revards[index], table);
    }
    revards.front().Require(plan.revards.front().revardType == RevardType::LOOTBOX,
                            "must be a loot box, which the menu's tutorial opens");
    return plan;
}

}  // namespace overcoat
