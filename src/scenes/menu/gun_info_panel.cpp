/*
 * Builds the closed dialog that shows one gun: its picture and level, its stats, its card progress
 * and the upgrade button. BuildGunInfoPanel passes one LootInfoPanelView::Links through the
 * helpers, each of which fills its own part, and adds the view once the links are complete. The
 * upgrade and close buttons sit in sockets that the caller gets back with the view, so it can
 * reach the objects that hold them.
 */
#include "scenes/menu/gun_info_panel.h"

#include "progression/cards/loot_info_panel_view.h"
#include "progression/cards/stats_filler.h"
#include "progression/wallet/wallet.h"
#include "scenes/loot/loot_widgets.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Vec2 kPanelSize{760, 476};
constexpr Vec2 kRowSize{336, 60};
constexpr float kRowGap = 8.0F;
constexpr Vec2 kPictureSize{356, 4 * kRowSize.y + 3 * kRowGap};

// Makes one row and returns the StatsFiller that has its value text, which starts blank. The
// view's links keep the filler, not the text.
StatsFiller& BuildStatRow(Parent rows, std::string_view icon, std::string caption) {
    const ui::Image& row = Shape(rows, "tile", Sized(kRowSize));
    Icon(row, icon, At(kLeft, {36, 2}, {42, 42}));
    Label(row, std::move(caption), Stretch({70, 0, 130, 4}), {.align = ui::Align::Left});
    ui::Text& value = Label(row, "", Stretch({200, 0, 20, 4}),
                            {.size = 28, .color = theme::kYellow, .align = ui::Align::Right});
    return row.Object().Add<StatsFiller>(value);
}

void BuildStats(Parent body, LootInfoPanelView::Links& links) {
    const ui::Layout& rows =
        Column(body, Dock(kTopRight, {0, -12}, {kRowSize.x, kPictureSize.y}), kRowGap);
    links.damageInfo = BuildStatRow(rows, "damage", "伤害");
    links.rangeInfo = BuildStatRow(rows, "range", "射程");
    links.speedInfo = BuildStatRow(rows, "bolt", "射速");
    links.accuracyInfo = BuildStatRow(rows, "aim", "精准");
    links.reloadInfo = BuildStatRow(rows, "reload", "装填");
}

void BuildPicture(Parent body, LootInfoPanelView::Links& links) {
    ui::Image& window = Shape(body, "rounded", Dock(kTopLeft, {0, -12}, kPictureSize));
    links.window = window;
    // At 262 the rays just fit into the window's height of 4 * 60 + 3 * 8 = 264.
    BuildRays(window, Sized({262, 262}), theme::kWhite.WithAlpha(0.7F));
    links.image = Picture(window, nullptr, At({0, 10}, {310, 220}));
    links.level = Label(window, "", Dock(kBottomLeft, {16, 8}, {200, 36}),
                        {.size = 30, .align = ui::Align::Left});
}

void BuildMissingCards(Parent body, LootInfoPanelView::Links& links) {
    // Has the same bottom centre and height as the upgrade socket, 420 wide against 330, so the
    // two would overlap if both were active.
    links.fillGroup = Group(body, "Cards", Dock(kBottom, {}, {420, 84})).Object();
    Label(links.fillGroup, "开启宝箱，集齐卡牌即可升级", Band(kTop, 0, 32),
          {.size = 22, .color = theme::kMuted, .outline = 0});
    links.progress = BuildCardProgressBar(links.fillGroup, Band(kBottom, 6, 40, 20));
    Icon(links.fillGroup, "card", At(kBottomLeft, {22, 27}, {54, 54}));
}

void BuildUpgradeButton(SceneObject& socket, LootInfoPanelView::Links& links) {
    const ButtonParts upgrade = Button(socket, "upgrade", Stretch(), {.tone = Tone::Green});
    Icon(upgrade.face, "arrow_up", At({-118, 5}, {40, 40}));
    Label(upgrade.face, "升级", At({-54, 5}, {84, 44}), {.size = 34});
    Icon(upgrade.face, "coin", At({36, 5}, {44, 44}));
    links.priceText =
        Label(upgrade.face, "", At({106, 5}, {88, 44}), {.size = 36, .align = ui::Align::Left});
    links.upgradeButton = upgrade.button;
    links.buttonImage = upgrade.face;
    // Both sprites are linked beside the face, so the view has the green and the grey look at hand
    // for a single button.
    links.activeButtonSprite = ButtonSprite(Tone::Green);
    links.disableButtonSprite = ButtonSprite(Tone::Grey);
}

}  // namespace

GunInfoPanel BuildGunInfoPanel(SceneObject& canvas, Wallet& wallet) {
    const DialogParts dialog = Dialog(canvas, "GunInfo", {.size = kPanelSize, .closeName = ""});
    dialog.root->SetActive(false);

    LootInfoPanelView::Links links;
    links.wallet = wallet;
    links.name = dialog.title;
    BuildPicture(dialog.body, links);
    BuildStats(dialog.body, links);
    BuildMissingCards(dialog.body, links);

    GunInfoPanel parts;
    // Has to be set before BuildUpgradeButton, whose argument dereferences it.
    parts.upgradeSocket = BuildSocket(dialog.body, Dock(kBottom, {}, {330, 84}));
    BuildUpgradeButton(*parts.upgradeSocket, links);
    parts.closeSocket = BuildSocket(dialog.panel, Stretch());
    const ButtonParts close = CloseButton(parts.closeSocket);

    // The helpers must have filled links by now. The handlers capture the view itself and not the
    // local parts, so they stay valid after parts is returned by value.
    auto& view = dialog.root->Add<LootInfoPanelView>(links);
    links.upgradeButton->onClick.Add([&view] { view.Upgrade(); });
    close.button->onClick.Add([&view] { view.Close(); });
    parts.view = view;
    return parts;
}

}  // namespace overcoat
