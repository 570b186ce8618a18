/*
 * Builds the two full-screen panels of the reward track: one shows a reward that was received, the
 * other lets the player choose a gun for cards. Both start switched off, share the background,
 * title and "accept" helpers, and have their component on the panel's root. The reward panel is
 * built first because the choice panel links to it. In each, the accept button is wired last, when
 * the component that its handler captures exists.
 */
#include "scenes/track/reward_panels.h"

#include "platform/animation/animator.h"
#include "progression/cards/health_view.h"
#include "progression/loot/loot_container.h"
#include "progression/track/rewards/card.h"
#include "progression/track/rewards/card_panel.h"
#include "progression/track/rewards/grid_panel_filler.h"
#include "progression/track/rewards/revard_panel.h"
#include "scenes/loot/loot_services.h"
#include "scenes/loot/loot_widgets.h"
#include "scenes/track/track_widgets.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Color kBackground = Color::Hex(0x5B3FD1);
constexpr float kShownCardScale = 1.35F;

RibbonParts BuildTitle(Parent panel, std::string text, float width) {
    return Ribbon(panel, std::move(text), At({0, 222}, {width, 84}), theme::kOrange);
}

// Only the look and the click sound are set here; the caller wires the button, since each panel
// closes in its own way.
ButtonParts BuildAccept(Parent panel, std::string caption) {
    const ButtonParts accept =
        Button(panel, "accept", At({0, -216}, {260, 78}),
               {.tone = Tone::Yellow, .icon = "check", .caption = std::move(caption)});
    ClickSound(*accept.button);
    return accept;
}

// `links` arrives with the services and the objects behind the panel filled in; the sprites,
// pictures, card and animator are added here.
RevardPanel& BuildRevardPanel(SceneObject& canvas, RevardPanel::Links links) {
    SceneObject& root = Group(canvas, "Reward").Object();
    root.SetActive(false);
    Wallpaper(root, kBackground);
    links.moneyShineSprite = IconSprite("coin");
    links.tokenShineSprite = IconSprite("heart");
    // Needs `moneyShineSprite`, so the sprites are set first. The coin is only the starting
    // picture, and the heart is linked beside it for tokens.
    links.backShineRenderer = Picture(root, links.moneyShineSprite, Sized({760, 760}));
    links.backShineRenderer->SetColor(theme::kWhite.WithAlpha(0.1F));
    BuildRays(root, Sized({620, 620}), theme::kWhite.WithAlpha(0.45F));
    BuildTitle(root, "获得奖励", 400);

    // The item group and the gun card below are both centred on the panel, as two ways to show a
    // reward.
    links.itemGroup = Group(root, "Item", Sized({})).Object();
    Shape(links.itemGroup, "glow", At({0, 30}, {380, 380}), theme::kWhite.WithAlpha(0.8F));
    links.revardImage = Picture(links.itemGroup, nullptr, At({0, 30}, {220, 220}));
    links.revardInfo =
        Label(links.itemGroup, "", At({0, -118}, {600, 64}), {.size = theme::kTitleText});
    SceneObject& holder = Group(root, "Gun", Sized({})).Object();
    // The scale is on the holder, so the card inside keeps its own scale and its size of
    // `kTrackCardSize`.
    holder.SetUniformScale(kShownCardScale);
    links.card = BuildTrackCard(Group(holder, "Card", Sized(kTrackCardSize)).Object());

    const ButtonParts accept = BuildAccept(root, "收下");
    links.animator = root.Add<Animator>("reward_panel");
    // `links` is moved from here and must not be read afterwards.
    auto& panel = root.Add<RevardPanel>(std::move(links));
    accept.button->onClick.Add([&panel] { panel.Close(); });
    return panel;
}

// Passed to `GridPanelFiller` as a function, so its signature has to fit that link. The index goes
// into the control's name: index 0 gives "pick0".
BattlePassSpace::Card& BuildChoice(SceneObject& row, int index) {
    const ButtonParts parts =
        SpriteButton(row, "pick" + std::to_string(index), Sized(kTrackCardSize), nullptr);
    // The card is built on the button's own object, so the whole card takes the click.
    BattlePassSpace::Card& card = BuildTrackCard(parts.button->Object());
    parts.button->onClick.Add([&card] { card.OnClick(); });
    return card;
}

CardPanel& BuildCardPanel(SceneObject& canvas, LootContainer& table, RevardPanel& revardPanel) {
    SceneObject& root = Group(canvas, "CardChoice").Object();
    root.SetActive(false);
    Wallpaper(root, kBackground);
    const RibbonParts title = BuildTitle(root, "选择获得卡牌的武器", 560);
    const PillParts count = Pill(title.ribbon, "card", "", At(kRight, {86, 8}, {124, 52}));
    const ButtonParts accept = BuildAccept(root, "确定");
    // The grid gets this button and its caption below, so the button shows by its colour when it
    // is disabled.
    GreyWhenDisabled(accept);
    SceneObject& row = Row(root, Band(kCenter, -14, kTrackCardSize.y), 10).Object();
    auto& grid = row.Add<GridPanelFiller>(
        GridPanelFiller::Links{BuildChoice, table, accept.button, accept.caption});
    // Takes the grid, the count on the title's ribbon and the reward panel, so it comes after all
    // three.
    auto& panel = root.Add<CardPanel>(CardPanel::Links{grid, count.text, revardPanel});
    accept.button->onClick.Add([&panel] { panel.OnCloseClick(); });
    return panel;
}

}  // namespace

RewardPanels BuildRewardPanels(SceneObject& canvas, const LootServices& loot, HealthView& health,
                               SceneObject& behind) {
    // `behind` is handed over as the only entry of `items`.
    RevardPanel& revardPanel = BuildRevardPanel(canvas, {.boxContainer = loot.boxContainer,
                                                         .wallet = loot.wallet,
                                                         .lootContainer = loot.table,
                                                         .healthView = health,
                                                         .items = {behind}});
    // `loot.table` is dereferenced here, so it has to be set before the panels are built.
    return {revardPanel, BuildCardPanel(canvas, *loot.table, revardPanel)};
}

}  // namespace overcoat
