/*
 * Builds the grid of skin cards for one part of the robot. `BuildSkinSlots` picks the matching
 * items in their given order, and `BuildSlot` makes a button for each, collects its pieces in
 * `ShopSlot::Links` and gives them to a `ShopSlot` on the button's object. A tap goes to the
 * animator and then to the slot; a purchase comes back as an event that sets off the burst shared
 * by all slots.
 */
#include "scenes/menu/skin_slots.h"

#include "progression/effects/ui_particles.h"
#include "progression/menu/slot_animator.h"
#include "progression/shop/shop_slot.h"
#include "progression/shop/slot_purchase.h"
#include "scenes/menu/ui_effects.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Vec2 kSlotSize{184, 222};
// The price tag, the text that asks for a tap and the tag of the select frame all take this strip,
// so they cover one another if more than one is active.
constexpr ui::Placement kTagPlace = Band(kBottom, 10, 42, 12);

// Puts the purchase component on the tag's own object and gives it the label, which starts without
// text. Money draws its coin as a sprite inside the label; the other types set an icon beside it
// in a row.
SlotPurchase& BuildPriceTag(Parent face, ItemPriceType type) {
    const ui::Placement textPlace = Stretch({8, 0, 8, 5});
    if (type == ItemPriceType::Money) {
        const ui::Image& tag = Shape(face, "button_green", kTagPlace);
        return tag.Object().Add<MoneySlotPurchase>(
            Label(tag, "", textPlace, {.size = 24, .sprites = {IconSprite("coin")}}));
    }
    // Whatever is neither money nor wins ends as a reward with the video icon, so a new price type
    // needs a branch of its own here.
    const bool isWins = type == ItemPriceType::WinsCount;
    const ui::Image& tag = Shape(face, isWins ? "button_blue" : "button_green", kTagPlace);
    const ui::Layout& row = Row(tag, textPlace, 4);
    Icon(row, isWins ? "crown" : "video", Sized({30, 30}));
    // Starts with no width and grows with its text, so the row can keep icon and text together.
    ui::Text& label = Label(row, "", Sized({0, 30}),
                            {.size = isWins ? 20.0F : 24.0F, .fit = ui::TextFit::GrowWidth});
    if (isWins) {
        return tag.Object().Add<WinSlotPurchase>(label);
    }
    return tag.Object().Add<RewardSlotPurchase>(label);
}

SceneObject& BuildSelectFrame(Parent face) {
    SceneObject& frame = Shape(face, "frame", Stretch(), theme::kYellow).Object();
    const ui::Image& tag = Shape(frame, "rounded", kTagPlace, theme::kYellow);
    Icon(tag, "check", At(kLeft, {28, 0}, {32, 32}));
    Label(tag, "已装备", Stretch({44, 0, 10, 0}), {.size = 24});
    // Only a tap that equips shows it.
    frame.SetActive(false);
    return frame;
}

void BuildSlot(Parent grid, const ShopItem& item, KnobParticles& burst) {
    const ButtonParts parts =
        SpriteButton(grid, "skin" + std::to_string(item.itemID), Sized(kSlotSize), nullptr);
    Shape(parts.face, "card", Stretch(), theme::kSlate);
    ShopSlot::Links links;
    links.slotBackground = Picture(parts.face, nullptr, Band(kTop, -12, 156, 12));
    links.slotImage = Picture(links.slotBackground, nullptr, Dock(kBottom, {}, {134, 134}));
    Label(links.slotBackground, item.title, Band(kTop, -2, 28, 6), {.size = 21});
    if (item.itemRarity == ItemRarity::Special) {
        BuildTwinkle(links.slotImage);
    }
    links.slotPurchase = BuildPriceTag(parts.face, item.itemPriceType);
    links.selectText =
        Label(parts.face, "点击装备", kTagPlace, {.size = 21, .color = theme::kMuted, .outline = 0})
            .Object();
    links.selectText->SetActive(false);
    links.selectFrame = BuildSelectFrame(parts.face);

    // The slot gets its links here, so each of them has to be filled in above this line.
    SceneObject& object = parts.button->Object();
    auto& slot = object.Add<ShopSlot>(item, links);
    auto& animator = object.Add<SlotAnimator>();
    // Both references are to components on the button's own object, so they last as long as the
    // button does.
    parts.button->onClick.Add([&slot, &animator] {
        animator.ShowSelectAnimation();
        slot.SlotClicked();
    });
    slot.onSlotPurchased.Add(burst, [&burst, &object](const ShopItem&) {
        // One burst serves the whole grid, so it has to move to the bought slot before it starts.
        burst.Object().SetPosition(object.Position());
        burst.StartAnimation();
    });
}

}  // namespace

ui::RectTransform& BuildSkinSlots(Parent scrollView, const ItemsContainer& items, SkinPart part,
                                  KnobParticles& burst) {
    // The band has no height of its own; the grid's `fitsContent` gives it one. Three slots of 184
    // and two gaps of 14 make a row 580 wide.
    ui::RectTransform& field = Group(scrollView, "Skins", Band(kTop, 0, 0));
    auto& grid = field.Object().Add<ui::Layout>(ui::Layout::Settings{.flow = ui::Flow::Grid,
                                                                     .spacing = {14, 14},
                                                                     .padding = {0, 6, 0, 16},
                                                                     .columns = 3,
                                                                     .fitsContent = true});
    for (const ShopItem& item : items) {
        if (item.part == part) {
            BuildSlot(field, item, burst);
        }
    }
    // Has to follow the loop, so that the arrangement covers every slot.
    grid.Arrange();
    return field;
}

}  // namespace overcoat
