/*
 * Fills the result screen with the banner, cups, loot box and coins, and settles what is left when
 * it closes. ShowField records the outcome, which HideField uses again to credit the cups. The
 * loot box part chooses the panel's layout, and the dispenser's callbacks set up in Init change it
 * later, when the player answers the offer. Cups and boxes are held back until the tutorial is
 * done.
 */
#include "match/result/win_field.h"

#include "characters/model/character.h"
#include "match/lifecycle/level_controller.h"
#include "match/result/match_reward.h"
#include "match/result/reward_frame.h"
#include "paint/colors/color_container.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/slots/lootbox_dispenser.h"
#include "progression/track/battle_pass.h"
#include "progression/track/intake/level_finish_battle_pass.h"
#include "progression/tutorial/main_menu_tutorial.h"
#include "services/adverts/app_lovin_manager.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {
namespace {

constexpr int kFirstScreenWithAdvert = 2;
constexpr int kCupsOfFirstReward = 10;
constexpr float kBannerShade = 0.72F;

}  // namespace

// The menu tutorial begins after the first win, and needs exactly one reward to be ready.
void WinField::Settings::Check(const ContentNode& node) const {
    node["cupsCountWhenWin"].Require(cupsCountWhenWin == kCupsOfFirstReward, "must be 10");
    node["cupsCountWhenLose"].Require(cupsCountWhenLose <= 0, "must be 0 or less");
}

void WinField::Init(Action onNextButtonClicked) {
    _links.nextButton->onClick.Add(std::move(onNextButtonClicked));
    // A lost box slides the panel back, while one opened now sets the default layout without a
    // slide.
    _links.lootboxDispenser->OnLoseIt([this] { _links.frame->SwitchToDefaultRewardField(); });
    _links.lootboxDispenser->OnOpenedNow([this] { _links.frame->ShowDefaultRewardField(); });
}

void WinField::ShowField(const TeamList& characters, bool win) {
    _win = win;
    // The list has to hold the player first and must not be empty, or `at` throws. It arrives
    // unsorted, so the coins below count the player's own kills and not the best player's.
    const Character& player = *characters.at(0);
    ShowBanner(player.GetTeam());
    ShowCups();
    // A win alone brings no loot box.
    if (win && characters.size() > 1) {
        ShowLootBox();
    } else {
        _links.frame->ShowDefaultRewardField();
    }
    _links.reward->SetMoney(win, player.KillsAmount());
    // Counted before the test, so the first screen of a run goes without the full-screen advert
    // and the second is the first to ask for it.
    if (++_count >= kFirstScreenWithAdvert) {
        RQSDKManager::Instance()->ShowFullReward("结算显示全屏");
    }
    RQSDKManager::Instance()->ShowBanner();
}

void WinField::HideField() {
    const bool isTutorialDone = _links.levelController->IsTutorialDone();
    if (isTutorialDone) {
        // Credits the amount that ShowCups has already stored, so `_win` must not change between
        // the two.
        _links.battlePass->AddCoin(Cups());
    }
    _links.lootboxDispenser->OnPanelClose();
    if (_win && isTutorialDone) {
        _links.mainMenuTutorial->StartTutorial();
    }
}

void WinField::ShowBanner(Team team) {
    // The backgrounds are listed by colour set, so the team has to be mapped to its set before the
    // lookup.
    const Team colorSet = ColorContainer::Instance()->GetRandomizedTeam(team);
    const Color color = _settings.backgroundColors.at(IndexOf(colorSet));
    _links.background->SetColor(color);
    _links.banner->SetColor(color.Shaded(kBannerShade));
    _links.winText->SetActive(_win);
    _links.loseText->SetActive(!_win);
}

void WinField::ShowCups() {
    // The tutorial's match brings none.
    const int cups = _links.levelController->IsTutorialDone() ? Cups() : 0;
    _links.levelFinishBattlePass->CupToAdd(cups);
    if (cups > 0) {
        // Stored at once, although they reach the track only with the menu.
        LootSavingController::SaveBatllePassCups(_links.battlePass->Player().CupCount() + cups);
    }
}

void WinField::ShowLootBox() {
    // Read once, before AddLootBox, because the new box may take the last slot and the layout
    // depends on how things stood before.
    const bool hasEmptySlot = _links.lootboxDispenser->HasEmptySlot();
    // Without a slot the box comes only as an offer, and only while a rewarded advert is ready. If
    // there is neither, no box is added at all.
    if (!hasEmptySlot && !AppLovinManager::Ad()->IsRewardReady()) {
        _links.frame->ShowDefaultRewardField();
        return;
    }
    if (_links.levelController->IsTutorialDone()) {
        _links.lootboxDispenser->AddLootBox();
    }
    if (hasEmptySlot) {
        _links.frame->ShowRewardFieldWithLootBox();
    } else {
        _links.frame->ShowRewardFieldWithNoSlots();
    }
}

}  // namespace overcoat
