#include "scenes/menu/shop_panel.h"

#include "platform/content/content.h"
#include "progression/cards/card_grid.h"
#include "progression/menu/shop_mover.h"
#include "scenes/loot/loot_widgets.h"
#include "scenes/menu/gun_cards.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr float kWidth = 640.0F;
constexpr float kTabBarHeight = 92.0F;
constexpr float kCloseWidth = 92.0F;

}  // namespace

ShopPanel BuildShopPanel(SceneObject& screen, const LootContainer& table,
                         LootInfoPanelView& gunInfo) {
    const ui::Placement beyondEdge{kBottomRight, kTopRight, kLeft, {}, {kWidth, 0.0F}};
    SceneObject& root = Group(screen, "Shop", beyondEdge).Object();
    ShopPanel shop;
    shop.mover =
        root.Add<ShopMover>(Content::Load("tuning/menu.json").Read<float>("shopSlideDuration"));

    // Only its left edge is to be seen.
    Panel(root, Stretch({0, -40, -40, -40}));
    shop.scroll =
        ScrollArea(root, "shop-list", Stretch({14, kTabBarHeight, 6, 0}), ui::Axis::Vertical);
    shop.cardGrid = BuildGunCards(shop.scroll->Object(), table, gunInfo);
    shop.scroll->SetContent(ui::RectTransform::Of(shop.cardGrid->Object()));

    SceneObject& top = Group(root, "Top", Band(kTop, 0, kTabBarHeight)).Object();
    shop.tabBar = Group(top, "Tabs", Stretch({30, 14, kCloseWidth + 8, 10})).Object();
    shop.closeSocket = BuildSocket(top, Dock(kRight, {-22, -2}, {68, 68}));
    shop.close =
        Button(shop.closeSocket, "close", Stretch(), {.tone = Tone::Red, .icon = "close"}).button;
    return shop;
}

}  // namespace overcoat
