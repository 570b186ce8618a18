/*
 * Builds the menu screen under one root: the 3D stage first, then a canvas for the screen and a
 * second one for dialogs, then the widgets and the shop. Two records fill up on the way:
 * `MainMenu`, which goes back to the caller, and `MainMenuController::Links`, which the controller
 * takes at the end. The order matters, since later steps dereference what earlier ones stored
 * there. The sockets made through `Widgets::Add` are the ones whose animators reach the
 * controller.
 */
#include "scenes/menu/main_menu.h"

#include "characters/controls/character_rotation_field.h"
#include "match/cameras/cameras_controller.h"
#include "match/lifecycle/game_controller.h"
#include "platform/content/content.h"
#include "platform/render/components/camera.h"
#include "progression/box/box_container.h"
#include "progression/cards/gun_upgrade_view.h"
#include "progression/cards/health_view.h"
#include "progression/menu/button_animator.h"
#include "progression/menu/main_menu_controller.h"
#include "progression/menu/menu_decorations.h"
#include "progression/settings/settings_field.h"
#include "scenes/loot/loot_widgets.h"
#include "scenes/menu/box_info_panel.h"
#include "scenes/menu/box_slots.h"
#include "scenes/menu/coin_counter.h"
#include "scenes/menu/health_panel.h"
#include "scenes/menu/settings_dialogs.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr float kMargin = 20.0F;
constexpr float kGap = 12.0F;
constexpr Vec2 kBattleSize{kBoxSlotsSize.x, 120};
constexpr Vec2 kHealthSize{308, 164};
// Two of these and the gap span the health panel exactly: (308 - 12) / 2 = 148, and 148 + 12 + 148
// = 308.
constexpr Vec2 kShopButtonSize{(kHealthSize.x - kGap) / 2, 140};
constexpr Vec2 kTrackSize{400, 88};
constexpr Vec2 kProfileSize{kBoxSlotsSize.x, 68};

/// Lays out the widgets that pop out while the shop is open.
class Widgets {
public:
    Widgets(SceneObject& screen, MainMenuController::Links& links)
        : _screen(screen), _links(links) {}

    /// `inset` is its distance from the margins; it pops about its middle.
    SceneObject& Add(Vec2 anchor, Vec2 inset, Vec2 size) {
        // Points from the anchor into the screen: each component is 1 or -1 for a corner, and 0
        // along an axis on which the anchor is centred. So one positive inset works from any
        // corner, while an x inset at `kTop` has no effect.
        const Vec2 inward = (kCenter - anchor) * 2.0F;
        // The place is that of the middle, hence half the size. The health panel, with no inset,
        // lands 20 + 308 / 2 = 174 across and 20 + 164 / 2 = 102 up from the bottom left corner.
        const Vec2 middle = inward * (Vec2{kMargin, kMargin} + inset + size / 2.0F);
        SceneObject& socket = BuildSocket(_screen, At(anchor, middle, size));
        // The animator sits on the socket, not on the control inside it, so a control can carry
        // its own effects, as the battle button does with `UIScaleWave`.
        _links.widgetAnimators.emplace_back(socket.Add<ButtonAnimator>());
        return socket;
    }

private:
    SceneObject& _screen;
    MainMenuController::Links& _links;
};

void BuildBattleButton(SceneObject& socket) {
    const ButtonParts battle =
        Button(socket, "battle", Stretch(),
               {.tone = Tone::Yellow, .icon = "battle", .caption = "战斗", .textSize = 58});
    battle.button->Object().Add<UIScaleWave>(
        Content::Load("tuning/menu.json").Read<UIScaleWave::Settings>("battleWave"));
    // The controller is looked up at each click, not while the menu is being built.
    battle.button->onClick.Add([] { GameController::Instance()->LoadNextLevel(false); });
}

ui::Button& BuildGunButton(SceneObject& socket, const Ref<LootContainer>& table) {
    const ButtonParts guns =
        Button(socket, "guns", Stretch(), {.icon = "gun", .caption = "武器", .iconAbove = true});
    // A 46-unit dark disc with a red one inset by 4 on top, which leaves a dark rim around a red
    // middle 38 across. Being a child of the button's face, it goes where the face goes.
    const ui::Image& dot =
        Shape(guns.face, "circle", At(kTopRight, {-8, -6}, {46, 46}), theme::kInk);
    Shape(dot, "circle", Stretch(4), theme::kRed);
    ui::Text& count = Label(dot, "", Stretch());
    socket.Add<GunUpgradeView>(GunUpgradeView::Links{table, dot.Object(), count});
    return *guns.button;
}

// Needs `menu.screen` and `menu.popups` set. It fills `links.shopButton` and `links.gunButton`,
// which the caller dereferences right afterwards.
void BuildWidgets(const MenuNeeds& needs, MainMenu& menu, MainMenuController::Links& links) {
    Widgets widgets(*menu.screen, links);
    BuildBattleButton(widgets.Add(kBottomRight, {}, kBattleSize));
    // The slots start 120 + 12 + 2 = 134 above the margin, clear of the battle button's 120.
    menu.boxSlots = widgets.Add(kBottomRight, {0, kBattleSize.y + kGap + 2}, kBoxSlotsSize);
    BuildBoxSlots(*menu.boxSlots, needs.loot, BuildBoxInfoPanel(*menu.popups));

    menu.health = BuildHealthPanel(widgets.Add(kBottomLeft, {}, kHealthSize), *needs.loot.table,
                                   *needs.stats);
    const float aboveHealth = kHealthSize.y + kGap;
    links.shopButton =
        Button(widgets.Add(kBottomLeft, {0, aboveHealth}, kShopButtonSize), "shop", Stretch(),
               {.tone = Tone::Purple, .icon = "shop", .caption = "商店", .iconAbove = true})
            .button;
    // Inset by 148 + 12 = 160, so its right edge falls at 160 + 148 = 308, flush with the health
    // panel below.
    menu.gunSocket =
        widgets.Add(kBottomLeft, {kShopButtonSize.x + kGap, aboveHealth}, kShopButtonSize);
    links.gunButton = BuildGunButton(*menu.gunSocket, needs.loot.table);

    menu.trackSocket = widgets.Add(kTop, {0, -6}, kTrackSize);
}

}  // namespace

MainMenu BuildMainMenu(SceneObject& parent, const MenuNeeds& needs) {
    SceneObject& root = parent.AddChild("MainMenu");
    MainMenu menu;
    menu.stage = BuildMenuStage(root);
    needs.cameras->GetLinks().menuCamera = menu.stage.camera;
    // A child of `parent`, not of the menu's root, so it does not share the root's active state.
    parent.AddChild("WeaponManager")
        .Add<WeaponManagerView>(WeaponManagerView::Links{menu.stage.weapon, needs.loot.table});

    SceneObject& canvas = ScreenCanvas(root, "MenuCanvas", theme::kMenuOrder).Object();
    menu.screen = SafeArea(canvas).Object();
    menu.popups = ScreenCanvas(root, "MenuPopups", theme::kPopupOrder).Object();
    // The dialogs have a canvas of their own beside this one, so each of the two has to be
    // registered.
    needs.loot.boxContainer->HideWhileOpen(canvas);
    needs.loot.boxContainer->HideWhileOpen(*menu.popups);

    MainMenuController::Links links;
    // Comes before the widgets among the screen's children, so they lie over it where they
    // overlap.
    links.characterRotationField = Group(menu.screen, "character", Sized({440, 480}))
                                       .Object()
                                       .Add<CharacterRotationField>(menu.stage.rotator);
    BuildWidgets(needs, menu, links);
    BuildCoinCounter(*menu.screen, *menu.popups, *needs.loot.wallet);
    // Placed directly instead of through `Widgets`, so it has no animator in `links` and does not
    // pop with the rest.
    SceneObject& profileArea =
        Group(menu.screen, "Profile", Dock(kTopRight, {-kMargin, -14}, kProfileSize)).Object();
    links.settingsField = BuildSettings(profileArea, *menu.popups);
    links.shopButton->onClick.Add(SettingsField::ShopButton);
    links.gunButton->onClick.Add(SettingsField::WuQiButton);
    // Has to precede the shop, whose gun cards are given this panel's view.
    menu.gunInfo = BuildGunInfoPanel(*menu.popups, *needs.loot.wallet);
    // The parent is the whole canvas, not its safe area, so that "beyond the right edge" means the
    // edge of the canvas.
    menu.shop = BuildShopPanel(canvas, *needs.loot.table, *menu.gunInfo.view,
                               *needs.loot.purchaseData, *menu.stage.character.skin);

    links.cameraMover = menu.stage.cameraMover;
    links.menuCharacterRotator = menu.stage.rotator;
    links.shopMover = menu.shop.mover;
    links.shopCloseButton = menu.shop.close;
    links.shopController = menu.shop.controller;
    links.shopTabs = menu.shop.tabs;
    // Comes last because `links` is complete only now.
    menu.controller = root.Add<MainMenuController>(links);
    return menu;
}

}  // namespace overcoat
