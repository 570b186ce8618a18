/*
 * Puts the reward track over the main menu and links the tutorial to both. The plan is read from
 * the loot table first, because the small menu panel, the large panel and the BattlePass are built
 * from it. The panels come before the BattlePass, which takes references to them, and the
 * BattlePass comes before the tutorial, which takes it in its links and in its save.
 * BuildHighlight gives the tutorial its own canvas and hands the box stage panel back through an
 * out parameter.
 */
#include "scenes/track/reward_track.h"

#include "characters/motion/animation_helpers.h"
#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "progression/box/box_container.h"
#include "progression/cards/card_grid.h"
#include "progression/cards/shop_card.h"
#include "progression/loot/loot_container.h"
#include "progression/menu/main_menu_controller.h"
#include "progression/slots/loot_box_info_panel.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/track/battle_pass.h"
#include "progression/tutorial/main_menu_tutorial.h"
#include "progression/tutorial/tutorial_highlight.h"
#include "scenes/menu/main_menu.h"
#include "scenes/track/box_stage_panel.h"
#include "scenes/track/cup_bars.h"
#include "scenes/track/reward_panels.h"
#include "scenes/track/track_catalogue.h"
#include "scenes/track/track_panel.h"
#include "scenes/ui/kit.h"
#include "weapons/weapon_type.h"

namespace overcoat {
namespace {

using namespace kit;

/// Over the menu and under its dialogs.
constexpr int kTrackOrder = theme::kMenuOrder + 1;
// Places in the loot table.
constexpr int kPistol = 1;
constexpr int kBazooka = 2;

// Finds a button by the name it was built with, so a rename where it is built must be repeated at
// the caller here.
ui::Button& ButtonIn(const SceneObject& object, std::string_view name) {
    return object.Descendant(name).Get<ui::Button>();
}

// Returns a group without size whose position is the point the finger touches. The icon's pivot
// lies 0.38 * 104 = 39.5 units from its left and 0.95 * 104 = 98.8 from its bottom, so moving the
// group to a target puts the fingertip on it.
SceneObject& BuildHand(SceneObject& parent) {
    constexpr Vec2 kFingertip{0.38F, 0.95F};
    SceneObject& hand = Group(parent, "Hand", Sized({})).Object();
    ui::Image& image = Icon(hand, "hand", Sized({104, 104}).WithPivot(kFingertip));
    image.Object().Add<Animator>("pointing_hand");
    image.Object().Add<HandAnimationEvent>(
        HandAnimationEvent::Links{image, IconSprite("hand_press"), IconSprite("hand")});
    return hand;
}

TutorialHighlight& BuildHighlight(SceneObject& menuRoot, BoxContainer& boxes,
                                  Ref<SceneObject>& boxStage) {
    SceneObject& canvas = ScreenCanvas(menuRoot, "TutorialCanvas", theme::kHighlightOrder).Object();
    boxes.HideWhileOpen(canvas);
    SceneObject& panel = Dimmer(canvas).Object();
    // Hides the panel and not the canvas, because TutorialHighlight sits on the canvas and this
    // leaves its object active.
    panel.SetActive(false);
    // Built before the socket and the hand, so that both are drawn over the box stage.
    boxStage = BuildBoxStagePanel(panel);
    ui::RectTransform& socket = Group(panel, "Socket", Sized({}));
    return canvas.Add<TutorialHighlight>(TutorialHighlight::Links{panel, socket, BuildHand(panel)});
}

/// The tutorial's links into the menu; those into the track are left for the caller.
MainMenuTutorial::Links LinksInto(const MainMenu& menu, const LootServices& loot) {
    SceneObject& menuCanvas = menu.screen->FindInParents<ui::Canvas>()->Object();
    Ref<SceneObject> boxStage;
    // Has to run before the list below, which reads the boxStage that this call fills.
    TutorialHighlight& highlight =
        BuildHighlight(menu.controller->Object(), *loot.boxContainer, boxStage);
    return {
        .highlight = highlight,
        .buttonInteractible = {menuCanvas.Add<ui::CanvasGroup>(),
                               menu.popups->Add<ui::CanvasGroup>()},
        .mainMenu = menu.controller,
        .wallet = loot.wallet,
        .pistolCard = menu.shop.cardGrid->CardOf(WeaponType::Pistol),
        .pistol = loot.table->GetGunByIndex(kPistol),
        .shopButton = ButtonIn(*menu.gunSocket, "guns"),
        .upgradeGunButton = ButtonIn(*menu.gunInfo.upgradeSocket, "upgrade"),
        .infoPanelButtonClose = ButtonIn(*menu.gunInfo.closeSocket, "close"),
        .gunShopCloseButton = menu.shop.close,
        .firstLootBox = ButtonIn(*menu.boxSlots, "slot0"),
        .startTimerButton = ButtonIn(*menu.popups, "start-timer"),
        .panelBack = *menu.popups->FindAllInChildren<LootBoxInfoPanel>().at(0),
        .backPanel = boxStage,
    };
}

}  // namespace

RewardTrack BuildRewardTrack(SceneObject& parent, const MainMenu& menu, const LootServices& loot) {
    SceneObject& menuRoot = menu.controller->Object();
    SceneObject& canvas = ScreenCanvas(menuRoot, "TrackCanvas", kTrackOrder).Object();
    loot.boxContainer->HideWhileOpen(canvas);
    const TrackPlan plan = ReadTrackPlan(*loot.table);
    // ReadTrackPlan insists that the first reward is a loot box, so the sprite passed here is the
    // box picture.
    const LittlePanel little = BuildLittlePanel(
        *menu.trackSocket, *menu.screen, plan.revards.front().littleBattlepassPanelLootViewSprite);
    const TrackPanel panel = BuildTrackPanel(canvas, plan);
    const RewardPanels rewards = BuildRewardPanels(canvas, loot, *menu.health, *panel.body);
    // Lives on its own child of the menu's root and not on the track's panel, which starts
    // inactive. The click handlers below keep a reference to it, so it has to last as long as
    // their buttons.
    auto& track =
        menuRoot.AddChild("BattlePass")
            .Add<BattlePass>(plan, Content::Load("tuning/track.json").Read<int>("cupAddTest"),
                             BattlePass::Links{little.panel, little.cups, panel.root, panel.view,
                                               rewards.revardPanel, rewards.cardPanel});
    little.button->onClick.Add([&track] { track.OnPanelOpen(); });
    panel.back->onClick.Add([&track] { track.OnPanelClose(); });

    MainMenuTutorial::Links links = LinksInto(menu, loot);
    // LinksInto gave the groups for the menu's canvas and its popups. The track has a canvas of
    // its own, so it needs a third.
    links.buttonInteractible.emplace_back(canvas.Add<ui::CanvasGroup>());
    links.battlePass = track;
    links.littleBattlePass = little.panel;
    links.littlePanelBattlePass = little.button;
    links.allBattlePassItems = panel.scroll;
    links.back = panel.back;
    const MainMenuTutorialSave save({links.pistol, loot.table->GetGunByIndex(kBazooka),
                                     loot.table->GetHealth(), loot.slots->Slot(0), track});
    return {track, parent.AddChild("MenuTutorial").Add<MainMenuTutorial>(links, save)};
}

}  // namespace overcoat
