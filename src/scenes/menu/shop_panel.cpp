/*
 * Builds the shop as a panel of fixed width parked outside the screen, with a bar of tabs over one
 * scroll area. The gun cards and the two sets of skin slots share that scroll area, and each tab
 * is tied to the field it stands for. `ShopPanel` is filled step by step and read by the helpers,
 * so the mover, scroll area and card grid must exist before the tabs. The controllers come last,
 * over the finished parts.
 */
#include "scenes/menu/shop_panel.h"

#include "platform/content/content.h"
#include "platform/device/services_settings.h"
#include "progression/cards/card_grid.h"
#include "progression/debug/item_id_debug.h"
#include "progression/effects/ui_particles.h"
#include "progression/menu/shop_mover.h"
#include "progression/shop/shop_controller.h"
#include "progression/shop/shop_tabs.h"
#include "progression/shop/skin_controller.h"
#include "progression/wallet/shop_purchase_data.h"
#include "scenes/loot/loot_widgets.h"
#include "scenes/menu/gun_cards.h"
#include "scenes/menu/skin_catalogue.h"
#include "scenes/menu/skin_slots.h"
#include "scenes/menu/ui_effects.h"
#include "scenes/ui/motion.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr float kWidth = 640.0F;
constexpr float kTabBarHeight = 92.0F;
constexpr float kCloseWidth = 92.0F;

// Three tabs with gaps of 10 take 3 * 162 + 2 * 10 = 506 of the bar's 640 - 30 - 100 = 510 units,
// so a fourth would not fit at this size.
constexpr Vec2 kTabSize{162, 68};

// `shop.tabs` must be set already: it is both the parent of the new tab and an argument of its
// handler.
ShopTab& BuildTab(ShopPanel& shop, const char* name, const char* icon, const char* caption,
                  ui::RectTransform& field) {
    SceneObject& object = Group(shop.tabs, name, Sized(kTabSize)).Object();
    SceneObject& face = Shape(object, "button_navy", Stretch()).Object();
    // Lies over the navy face but under the icon and the caption, which are added later, so it can
    // be switched without hiding them.
    SceneObject& selector = Shape(face, "button_blue", Stretch()).Object();
    Icon(face, icon, At(kLeft, {42, 2}, {46, 46}));
    ui::Text& text = Label(face, caption, Stretch({66, 0, 14, 5}), {.size = 28});
    // The grid is looked up on the field itself. For the guns the field is the card grid's own
    // object, so the search finds it there.
    auto& tab =
        object.Add<ShopTab>(theme::kMuted, theme::kWhite,
                            ShopTab::Links{text, selector, field, field.Object().Find<CardGrid>()});
    auto& handler = object.Add<TabHandler>(*shop.tabs, tab);
    face.Add<Squash>(handler);
    return tab;
}

void BuildTabs(ShopPanel& shop, SceneObject& top, const ItemsContainer& items) {
    const ui::Layout& bar = Row(top, Stretch({30, 14, kCloseWidth + 8, 10}), 10);
    shop.tabs = bar.Object().Add<ShopTabs>(SlotFields(shop.scroll));
    KnobParticles& burst = BuildStarBurst(shop.mover);
    // Builds the slots for one part and returns their field. It runs as an argument, so the slots
    // are there before their tab; both parts share one star burst.
    const auto skinsOf = [&](SkinPart part) -> ui::RectTransform& {
        return BuildSkinSlots(shop.scroll, items, part, burst);
    };
    ShopTab& body = BuildTab(shop, "tab-body", "shirt", "服装", skinsOf(SkinPart::Body));
    BuildTab(shop, "tab-head", "hat", "头饰", skinsOf(SkinPart::Head));
    ShopTab& guns =
        BuildTab(shop, "tab-guns", "gun", "武器", ui::RectTransform::Of(shop.cardGrid->Object()));
    shop.tabs->Link({body, guns});
}

}  // namespace

ShopPanel BuildShopPanel(SceneObject& screen, const LootContainer& table,
                         LootInfoPanelView& gunInfo, ShopPurchaseData& purchaseData,
                         CharacterSkin& menuCharacter) {
    // Anchored along the whole right edge with the pivot on its own left side: the panel begins
    // where the screen ends, 640 wide, and the zero height means exactly as tall as the screen.
    const ui::Placement beyondEdge{kBottomRight, kTopRight, kLeft, {}, {kWidth, 0.0F}};
    SceneObject& root = Group(screen, "Shop", beyondEdge).Object();
    ShopPanel shop;
    shop.mover =
        root.Add<ShopMover>(Content::Load("tuning/menu.json").Read<float>("shopSlideDuration"));

    // Only its left edge is to be seen.
    Panel(root, Stretch({0, -40, -40, -40}));
    shop.scroll =
        ScrollArea(root, "shop-list", Stretch({14, kTabBarHeight, 6, 0}), ui::Axis::Vertical);
    // Must come before `BuildTabs`, where the gun tab takes this grid as its field.
    shop.cardGrid = BuildGunCards(shop.scroll->Object(), table, gunInfo);

    SceneObject& top = Group(root, "Top", Band(kTop, 0, kTabBarHeight)).Object();
    SceneObject& closeSocket = BuildSocket(top, Dock(kRight, {-22, -2}, {68, 68}));
    shop.close =
        Button(closeSocket, "close", Stretch(), {.tone = Tone::Red, .icon = "close"}).button;

    // One catalogue serves the slots, the skin controller and the debug aid, so they agree on the
    // items.
    const ItemsContainer items = LoadSkinCatalogue();
    BuildTabs(shop, top, items);
    shop.skins = root.Add<SkinController>(items, menuCharacter);
    // Takes `shop.skins` among its links, so the skin controller has to be added first.
    shop.controller =
        root.Add<ShopController>(Content::Load("tuning/menu.json").Read<bool>("clearShopSave"),
                                 ShopController::Links{shop.cardGrid, purchaseData, shop.skins});
    if (ServicesSettings::Current().debug) {
        root.Add<ItemIdDebug>(items);
    }
    return shop;
}

}  // namespace overcoat
