/*
 * Builds the scrolling grid of gun cards. BuildGunCards makes the layout and gives CardGrid the
 * sorted guns and BuildCard as a function, so cards are made when the grid calls it. BuildCard
 * fills two sets of links through BuildFace and BuildPicture: one for ShopCard, with the texts,
 * backgrounds and buttons, and one for ShopCardAnimation, with the parts that move. The animation
 * is added first because ShopCard's links refer to it.
 */
#include "scenes/menu/gun_cards.h"

#include <algorithm>
#include <cctype>

#include "platform/content/content.h"
#include "progression/cards/card_grid.h"
#include "progression/cards/loot_info_panel_view.h"
#include "progression/cards/shop_card.h"
#include "progression/cards/shop_card_animation.h"
#include "progression/loot/loot_container.h"
#include "scenes/loot/loot_widgets.h"
#include "weapons/cards/gun_so.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{184, 246};
// A card's height plus this gap is exactly kRowHeight, so the layout's row step agrees with the
// one CardGrid declares.
constexpr Vec2 kSpacing{14, CardGrid::kRowHeight - kCardSize.y};
constexpr ui::Placement kButtonPlace = Band(kBottom, 10, 50, 12);

std::string ControlName(const MultiplyLootSO& loot) {
    std::string name(NameOf(loot.Gun().GetWeaponType()));
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF. A name "Pistol" gives "gun-pistol".
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "gun-" + name;
}

void BuildPicture(SceneObject& item, const MultiplyLootSO& loot, ShopCard::Links& card,
                  ShopCardAnimation::Links& moving) {
    const ui::Image& window = Shape(item, "rounded", Band(kTop, -12, 138, 12), loot.BackColor());
    Shape(window, "glow", At({0, -10}, {170, 130}), theme::kWhite.WithAlpha(0.75F));
    card.itemImage = Picture(window, nullptr, At({0, -11}, {150, 104}));

    card.upperShine = Group(window, "Shine", Stretch({3, 6, 3, 6})).Object();
    card.upperShine->Add<ui::Mask>();
    // The line itself has no size: it can be moved as a whole while the tilt stays in its child.
    // With its centre at x = -150 the tilted strip reaches to about -99, and the masked area
    // begins near -77, so the strip starts out of sight.
    moving.shineLine = Group(card.upperShine, "Line", At({-150, 0}, {})).Object();
    Solid(moving.shineLine, Sized({28, 220}), theme::kWhite.WithAlpha(0.35F))
        .Object()
        .SetLocalEulerAngles({0, 0, -20});

    card.name = Label(window, "", Band(kTop, -4, 30, 6), {.size = 24});
    card.level = Label(window, "", Dock(kBottomLeft, {8, 3}, {110, 24}),
                       {.size = 19, .align = ui::Align::Left, .outline = 0.13F});
}

void BuildFace(SceneObject& face, const MultiplyLootSO& loot, ShopCard::Links& card,
               ShopCardAnimation::Links& moving) {
    moving.card = Group(face, "Sway").Object();
    SceneObject& item = Group(moving.card, "Item").Object();
    moving.actualItem = item;

    // The two backgrounds fill the same card. The picture and the progress belong to neither, so
    // switching backgrounds leaves them alone, while the hint text comes and goes with this one.
    card.backGroundPanel = Shape(item, "card", Stretch(), theme::kSlate).Object();
    Label(card.backGroundPanel, "点击装备", kButtonPlace,
          {.size = 21, .color = theme::kMuted, .outline = 0});
    card.selectedBackgroundPanel = Shape(item, "card", Stretch(), theme::kYellow).Object();
    BuildPicture(item, loot, card, moving);

    SceneObject& progress = Group(item, "Progress", Band(kBottom, 63, 28, 12)).Object();
    card.progress = BuildCardProgressBar(progress, Stretch({14, 0, 0, 0}));
    Icon(progress, "card", At(kLeft, {12, 0}, {34, 34}));
    // The outer group holds the arrow's place, so the linked icon itself rests at offset zero and
    // can move around it.
    moving.arrow =
        Icon(Group(progress, "Arrow", At(kRight, {-16, 32}, {})), "upgrade", Sized({40, 40}))
            .Object();
    moving.upperPanel = Shape(item, "rounded", Stretch(3), Color::Clear());
}

ShopCard& BuildCard(SceneObject& parent, const MultiplyLootSO& loot) {
    const ButtonParts parts = SpriteButton(parent, ControlName(loot), Sized(kCardSize), nullptr);
    SceneObject& object = parts.button->Object();
    ShopCard::Links links;
    ShopCardAnimation::Links moving;
    BuildFace(parts.face->Object(), loot, links, moving);

    // The buttons hang from the card's own object and not from its face, so they stay still when
    // Sway or Item moves. Both take the same place, which is also that of the hint text.
    SceneObject& buttons = Group(object, "Buttons").Object();
    const ButtonParts upgrade =
        Button(buttons, "gun-upgrade", kButtonPlace,
               {.tone = Tone::Green, .icon = "arrow_up", .caption = "升级"});
    const ButtonParts info = Button(buttons, "gun-info", kButtonPlace,
                                    {.tone = Tone::Navy, .icon = "info", .caption = "详情"});
    links.upgradeButton = upgrade.button->Object();
    links.infoButton = info.button->Object();
    links.animation = object.Add<ShopCardAnimation>(
        Content::Load("tuning/menu.json").Read<ShopCardAnimation::Settings>("gunCard"), moving);

    auto& card = object.Add<ShopCard>(links);
    parts.button->onClick.Add([&card] { card.OnButtonClick(true); });
    upgrade.button->onClick.Add([&card] { card.InfoClick(); });
    info.button->onClick.Add([&card] { card.InfoClick(); });
    return card;
}

/// The commonest first, and before them all the gun that every player has.
std::vector<Ref<MultiplyLootSO>> InDisplayOrder(const LootContainer& table) {
    std::vector<Ref<MultiplyLootSO>> loots;
    for (int index = 0; index < table.LootLenght(); ++index) {
        loots.emplace_back(table.GetGunByIndex(index));
    }
    // Since false sorts before true, a Pistol has the key (false, r) and precedes every (true, r),
    // whatever its Rarness. The sort is stable, so guns with equal keys keep their order in the
    // table.
    std::ranges::stable_sort(loots, {}, [](const Ref<MultiplyLootSO>& loot) {
        return std::pair(loot->Gun().GetWeaponType() != WeaponType::Pistol, loot->Rarness());
    });
    return loots;
}

}  // namespace

CardGrid& BuildGunCards(SceneObject& scrollView, const LootContainer& table,
                        LootInfoPanelView& infoPanel) {
    ui::RectTransform& field = Group(scrollView, "Guns", Band(kTop, 0, CardGrid::kMargin));
    // There is one gap fewer than there are columns: three columns, for example, would take 3 *
    // 198 - 14 = 580.
    const float width = CardGrid::kColumns * (kCardSize.x + kSpacing.x) - kSpacing.x;
    SceneObject& rows = Group(field, "Rows", Dock(kTop, {0, -20}, {width, 0})).Object();
    rows.Add<ui::Layout>(ui::Layout::Settings{.flow = ui::Flow::Grid,
                                              .spacing = kSpacing,
                                              .alignment = kTopLeft,
                                              .columns = CardGrid::kColumns,
                                              .fitsContent = true});
    return field.Object().Add<CardGrid>(
        CardGrid::Links{rows, field, BuildCard, infoPanel, InDisplayOrder(table)});
}

}  // namespace overcoat
