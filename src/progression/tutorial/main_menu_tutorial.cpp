/*
 * Walks the player through the menu as a chain of steps, where `NextTutorial` highlights one
 * button and its click runs the next step. `TutorialClickOnHeroWay` is the way in: it loads the
 * saved steps and enters the chain at the track or at the shop. Progress is recorded in `_save` at
 * the reward and at the upgrade, so a later run resumes after the last of these. Waits switch the
 * menu's buttons off, and whatever runs next has to switch them on again.
 */
#include "progression/tutorial/main_menu_tutorial.h"

#include "foundation/sound/sound_controller.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/image.h"
#include "progression/cards/loot_info_panel_view.h"
#include "progression/cards/shop_card.h"
#include "progression/loot/multiply_loot_so.h"
#include "progression/menu/main_menu_controller.h"
#include "progression/slots/loot_box_info_panel.h"
#include "progression/track/battle_pass.h"
#include "progression/track/intake/little_battle_pass.h"
#include "progression/track/view/item_view.h"
#include "progression/tutorial/tutorial_highlight.h"
#include "progression/wallet/wallet.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

constexpr float kStepDelay = 0.5F;
constexpr float kDelayAfterWin = 1.0F;
constexpr int kCupsOfFirstWin = 10;
constexpr int kPistolUpgradePrice = LootInfoPanelView::kPricePerLevel;
/// In the names of the box slots' buttons.
constexpr std::string_view kBoxSlotName = "slot";

// From a control's middle to the fingertip, in world units.
constexpr Vec2 kHandAtTrack{0.0F, -0.2F};
constexpr Vec2 kHandAtBack{0.2F, -0.2F};
constexpr Vec2 kHandAtShop{0.4F, 0.0F};
constexpr Vec2 kHandAtButton{-0.4F, -0.18F};
constexpr Vec2 kHandAtShopClose{-0.45F, -0.38F};

}  // namespace

void MainMenuTutorial::StartTutorial() {
    DisableButtonInteraction();
    CallAfter(kDelayAfterWin, [this] { TutorialClickOnHeroWay(); });
}

void MainMenuTutorial::TutorialClickOnHeroWay() {
    // This comes before the early return because `StartTutorial` has switched the buttons off,
    // even if the tutorial is already running.
    EnableButtonInteraction();
    if (std::exchange(_isTutorialStart, true)) {
        return;
    }
    // Loads the flags, so it must come before the `IsDone` below.
    _save.TutorialStart();
    if (!_save.IsDone(MenuStep::IsLootboxClickInBattlePass)) {
        _links.mainMenu->CloseShop();
        NextTutorialDelay(&MainMenuTutorial::LeadToTrack);
    } else {
        LeadToShop();
    }
}

void MainMenuTutorial::EnableTutorialView() {
    // A load of the save marks both steps as done, which makes this return at once.
    if (!_save.IsDone(MenuStep::IsLootboxReceived) || _save.IsDone(MenuStep::IsLootboxTimerStart)) {
        return;
    }
    _links.backPanel->SetActive(true);
    WhitenButtons();
    // A control that is lifted already is on show.
    if (_links.panelBack->IsPanelOpen()) {
        if (!_links.highlight->IsLifted(_links.startTimerButton->Object())) {
            LeadToTimer();
        }
    } else if (!_links.highlight->IsLifted(_links.firstLootBox->Object())) {
        NextTutorial(*_links.firstLootBox, kHandAtBack, [this] { LeadToTimer(); });
    }
}

void MainMenuTutorial::NextTutorialJustHand(Vec2 handOffset) {
    EnableButtonInteraction();
    _links.highlight->ShowHand(handOffset);
    SoundController::Sounds()->PlaySoundController();
}

void MainMenuTutorial::OnCreate() {
    SingletonMono::OnCreate();
    DisableButtonInteraction();
}

void MainMenuTutorial::OnFirstFrame() {
    CallAfter(kStepDelay, [this] { GameStart(); });
}

void MainMenuTutorial::GameStart() {
    EnableButtonInteraction();
    const BattlePass& track = *_links.battlePass;
    // Starts the tutorial without a call to `StartTutorial`, for a player at level 1 with exactly
    // 10 cups.
    if (track.Level() == 1 && track.Player().CupCount() == kCupsOfFirstWin) {
        TutorialClickOnHeroWay();
    }
}

void MainMenuTutorial::SetButtonInteraction(bool interactable) {
    for (const Ref<ui::CanvasGroup>& group : _links.buttonInteractible) {
        group->SetInteractable(interactable);
    }
}

void MainMenuTutorial::NextTutorial(ui::Button& button, Vec2 handOffset, Action then) {
    EnableButtonInteraction();
    _links.highlight->Lift(button.Object(), handOffset);
    // Drops a follow-up left by an earlier step, so that a click does not run two.
    button.DetachAll();
    button.Attach([this, &button, then = std::move(then)] {
        button.DetachAll();
        // The highlight has to close first, as `then` may lift the next button.
        _links.highlight->OnTutorialPanelClose();
        then();
    });
    SoundController::Sounds()->PlaySoundController();
}

// `step` must switch the buttons on again, as `LeadToTrack` and `LeadToPistolCard` do through
// `NextTutorial`. `LeadToShop` can return early without doing so, which would leave the menu dead
// if it were passed here.
void MainMenuTutorial::NextTutorialDelay(Step step) {
    DisableButtonInteraction();
    CallAfter(kStepDelay, [this, step] { (this->*step)(); });
}

void MainMenuTutorial::LeadToTrack() {
    ui::Button& plate = _links.littleBattlePass->GoldPanelButton();
    // Two buttons wait at once, and whichever is clicked detaches the other's follow-up, so that
    // the chain goes on only once.
    NextTutorial(*_links.littlePanelBattlePass, kHandAtTrack, [this, &plate] {
        plate.DetachAll();
        Analitycs::TutorialEvent("1_hero_way_panel_click");
        LeadToFirstReward();
    });
    // The gold plate is lifted with the panel, and claims the same reward.
    plate.Attach([this, &plate] {
        plate.DetachAll();
        _links.littlePanelBattlePass->DetachAll();
        Analitycs::TutorialEvent("1_hero_way_panel_click");
        LeadBack();
    });
}

void MainMenuTutorial::LeadToFirstReward() {
    _links.allBattlePassItems->ScrollToStart();
    NextTutorial(_links.battlePass->Item(0).revards->Object().Get<ui::Button>(), {},
                 [this] { LeadBack(); });
}

void MainMenuTutorial::LeadBack() {
    // Saved before the back button is tapped, so a player who quits here goes on with the shop
    // next time.
    _save.WhenLootboxClickedOnBattlePass();
    NextTutorial(*_links.back, kHandAtBack, [this] {
        Analitycs::TutorialEvent("3_hero_way_back_button_click");
        LeadToShop();
    });
}

void MainMenuTutorial::LeadToShop() {
    // Without the cards there would be no upgrade button to tap.
    if (_save.IsDone(MenuStep::IsPistolUpgraded) || !_links.pistol->IsCanUpgrade()) {
        return;
    }
    _links.mainMenu->CloseShop();
    NextTutorial(*_links.shopButton, kHandAtShop, [this] {
        Analitycs::TutorialEvent("4_shop_open");
        _links.pistolCard->OnButtonClick(false);
        // Tops the wallet up to the price and no further: at a price of 100, a player with 30
        // would get 70, and one with 120 nothing.
        if (const int missing = kPistolUpgradePrice - _links.wallet->MoneyAmount(); missing > 0) {
            _links.wallet->AddMoney(missing);
        }
        NextTutorialDelay(&MainMenuTutorial::LeadToPistolCard);
    });
}

void MainMenuTutorial::LeadToPistolCard() {
    NextTutorial(_links.pistolCard->UpgradeButton().Get<ui::Button>(), kHandAtButton,
                 [this] { LeadToUpgrade(); });
}

void MainMenuTutorial::LeadToUpgrade() {
    NextTutorial(*_links.upgradeGunButton, kHandAtButton, [this] {
        Analitycs::TutorialEvent("5_pistol_info_panel_open");
        // From here on `LeadToShop` returns at once, so a restart does not teach the way out of
        // the shop.
        _save.WhenPistolUpgraded();
        LeadOutOfShop();
    });
}

void MainMenuTutorial::LeadOutOfShop() {
    NextTutorial(*_links.infoPanelButtonClose, kHandAtButton, [this] {
        Analitycs::TutorialEvent("7_pistol_info_panel_close");
        NextTutorial(*_links.gunShopCloseButton, kHandAtShopClose,
                     [] { Analitycs::TutorialEvent("8_gun_shop_close"); });
    });
}

void MainMenuTutorial::LeadToTimer() {
    NextTutorial(*_links.startTimerButton, kHandAtButton, [this] {
        _save.WhenLootboxTimerStart();
        _links.backPanel->SetActive(false);
        // Lifts the box with nothing to follow. The hand is hidden afterwards, since
        // `NextTutorial` passes a place for it.
        NextTutorial(*_links.firstLootBox, {}, [] {});
        _links.highlight->HideHand();
    });
}

void MainMenuTutorial::WhitenButtons() {
    for (const Ref<ui::CanvasGroup>& group : _links.buttonInteractible) {
        for (const ui::Button* button : group->Object().FindAllInChildren<ui::Button>()) {
            const std::vector<ui::Image*> faces = button->Object().FindAllInChildren<ui::Image>();
            const bool isBoxSlot = button->Object().Name().find(kBoxSlotName) != std::string::npos;
            // Slots are told apart by their object's name alone. A button without an image is
            // passed over, since `front` needs at least one.
            if (!faces.empty() && !isBoxSlot) {
                faces.front()->SetColor(Color::White());
            }
        }
    }
}

}  // namespace overcoat
