/*
 * Turns a catalogue of robot skins into shop items, each with its own rendered picture.
 * `LoadSkinCatalogue` passes the default file to `ReadSkinCatalogue`, which walks the bodies and
 * then the heads, so the result keeps that order. `ReadItem` reads one entry, holds it against the
 * robot's model and then adds the picture and the background. A skin is tied to the model through
 * its id alone: id 7 stands for the node "Skin7".
 */
#include "scenes/menu/skin_catalogue.h"

#include <algorithm>
#include <array>

#include "platform/content/content.h"
#include "platform/render/model/model.h"
#include "platform/render/model/model_picture.h"
#include "scenes/loot/loot_pictures.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

constexpr const char* kRobot = "characters/robot";
constexpr int kPicturePixels = 256;
constexpr Bounds kBodyFrame = Bounds::Around({0.0F, 2.3F, 0.0F}, {0.0F, 4.9F, 0.0F});
constexpr Bounds kHeadFrame = Bounds::Around({0.0F, 4.25F, 0.0F}, {0.0F, 4.1F, 0.0F});

std::string NodeOf(int id) {
    return "Skin" + std::to_string(id);
}

// Searches depth first from the given node itself down, and stops at the first exact match.
bool HasNode(const Model& model, const std::string& name) {
    return model.name == name || std::ranges::any_of(model.children, [&](const Model& child) {
               return HasNode(child, name);
           });
}

ui::SpriteRef SkinPicture(SkinPart part, int id) {
    const auto dress = [part, id](SceneObject& robot) {
        // The order matters for body 0: this line switches "Skin0" off and the next one switches
        // it on again. A head is shown together with "Skin0".
        robot.Descendant(NodeOf(0)).SetActive(part == SkinPart::Head);
        robot.Descendant(NodeOf(id)).SetActive(true);
        PaintModel(robot, theme::kOrange);
    };
    const PictureSettings view{.width = kPicturePixels,
                               .height = kPicturePixels,
                               .yaw = -20.0F,
                               .pitch = 8.0F,
                               .margin = 0.0F,
                               .frame = part == SkinPart::Head ? kHeadFrame : kBodyFrame};
    // The callback copies the part, the id and the view, so it needs none of this function's
    // locals when it runs.
    return ui::SpriteFromRendering(NodeOf(id), Vec2::One(), [=] {
        return BeginModelPicture(Model::Load(kRobot), view, dress);
    });
}

ShopItem ReadItem(const ContentNode& node, SkinPart part) {
    // Indexed by the number of the `ItemRarity`, so the order must follow the enum. A rarity
    // beyond the third makes `at` throw.
    constexpr std::array kBackgrounds{"ui/slot_common", "ui/slot_rare", "ui/slot_special"};
    node.AllowOnly({"id", "name", "title", "rarity", "pay", "price"});
    ShopItem item{
        .part = part,
        .itemID = node.Read<int>("id"),
        .itemName = node.Read<std::string>("name"),
        .title = node.Read<std::string>("title"),
        .itemRarity = node["rarity"].AsEnum<ItemRarity>({"Common", "Rare", "Special"}),
        .itemPriceType = node["pay"].AsEnum<ItemPriceType>({"Money", "Reward", "Wins_Count"}),
        .price = node.Read<int>("price")};
    node["id"].Require(HasNode(Model::Load(kRobot), NodeOf(item.itemID)),
                       "must be a skin of the robot's model");
    node["id"].Require(part == SkinPart::Body || item.itemID != 0,
                       "must not be 0, which is a bare head");
    node["price"].Require(item.price >= 0, "must not be negative");
    item.itemImage = SkinPicture(part, item.itemID);
    item.slotBackground =
        ui::LoadSprite(kBackgrounds.at(static_cast<std::size_t>(item.itemRarity)));
    return item;
}

}  // namespace

ItemsContainer LoadSkinCatalogue() {
    return ReadSkinCatalogue(Content::Load("catalogues/skins.json"));
}

ItemsContainer ReadSkinCatalogue(const ContentNode& catalogue) {
    ItemsContainer items;
    for (const auto& [key, part] :
         {std::pair("bodies", SkinPart::Body), std::pair("heads", SkinPart::Head)}) {
        const std::vector<ContentNode> nodes = catalogue[key].Items();
        catalogue[key].Require(!nodes.empty(), "must have a skin for the bots to wear");
        for (const ContentNode& node : nodes) {
            items.push_back(ReadItem(node, part));
            // The item is already in the list, so a count of 1 is itself. The list holds both
            // parts, so a head with the id of a body fails too.
            node["id"].Require(
                std::ranges::count(items, items.back().itemID, &ShopItem::itemID) == 1,
                "is listed twice");
        }
    }
    return items;
}

}  // namespace overcoat
