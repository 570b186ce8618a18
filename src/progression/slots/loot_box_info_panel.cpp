/*
 * Shows one locked slot at a time and hands the start and advert taps back through the two actions
 * given on opening. OnPanelOpen sets the whole look; after that the slot's timer pushes in its
 * text and its end, which are dropped unless they come from the slot in _lootboxSlot. Network
 * events and a check for a ready advert update their own parts while the panel is on.
 */
#include "progression/slots/loot_box_info_panel.h"

#include "foundation/sound/sound_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/menu/slot_animator.h"
#include "progression/slots/advert_wait_look.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/slots/personal_lootbox_timer.h"
#include "progression/time/game_time.h"
#include "services/adverts/app_lovin_manager.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {
namespace {

/// The wait button as the open button, across the whole panel.
constexpr Vec2 kOpenPosition{215.83F, LootBoxInfoPanel::kWaitPosition.y};
constexpr Vec2 kOpenSize{382.71F, LootBoxInfoPanel::kWaitSize.y};

}  // namespace

void LootBoxInfoPanel::OnPanelOpen(LootboxSlot& slot, Action startAction, Action advertAction) {
    _lootboxSlot = slot;
    _startAction = std::move(startAction);
    _advertAction = std::move(advertAction);
    Object().SetActive(true);
    SoundController::Sounds()->PlayButtonSound();

    const bool isRunning = slot.State() == LootboxSlotState::TimerActive;
    _links.waitButton->Object().SetActive(isRunning);
    _links.startTimerButton->Object().SetActive(!isRunning);
    _links.timeStartInfo->SetText(slot.Timer().TimeToOpenInfoText());
    _links.timer->SetText(slot.Timer().TimeToOpenText());
    _links.lootBoxImage->SetSprite(slot.IsShort() ? _links.shortBox : _links.normalBox);
    // Starts as waiting even if an advert is ready; the next physics step then ends the wait and
    // plays the select animation once.
    _links.adsLook->SetWaiting(true);
    SetCanOpen(false);
    // Network events are heard only while the panel is on, so the state at opening has to be read
    // here.
    ShowConnection();
}

void LootBoxInfoPanel::OnEnable() {
    GameTime::Instance()->onInternetEnable.Add(*this, [this] { ShowConnection(); });
    GameTime::Instance()->onInternetDisable.Add(*this, [this] { ShowConnection(); });
}

void LootBoxInfoPanel::OnDisable() {
    GameTime::Instance()->onInternetEnable.Remove(*this);
    GameTime::Instance()->onInternetDisable.Remove(*this);
}

void LootBoxInfoPanel::OnPhysicsStep() {
    if (_links.adsLook->IsWaiting() && AppLovinManager::Ad()->IsRewardReady()) {
        _links.adsLook->SetWaiting(false);
        _links.adsAnimator->ShowSelectAnimation();
    }
}

void LootBoxInfoPanel::ShowConnection() {
    const bool online = GameTime::Instance()->IsConnectedToInternet();
    _links.startTimerButton->SetInteractable(online);
    _links.noInternetText->SetActive(!online);
    _links.timeStartInfo->Object().SetActive(online);
    _links.startText->SetActive(online);
}

void LootBoxInfoPanel::SetTimerText(const std::string& time, const LootboxSlot& slot) {
    if (_lootboxSlot == &slot && !_isCanOpen) {
        _links.timer->SetText(time);
    }
}

void LootBoxInfoPanel::TimerFinish(const LootboxSlot& slot) {
    if (_lootboxSlot == &slot) {
        _links.startTimerButton->Object().SetActive(false);
        _links.waitButton->Object().SetActive(true);
        SetCanOpen(true);
        SoundController::Sounds()->PlaySlotSound();
    }
}

// Switches the wait button between the grey countdown and the green open button. Its width grows
// from 178.4 to 382.71 while its centre moves from 111.6 to 215.83, so the left edge stays near 22
// to 25 and the button grows to the right.
void LootBoxInfoPanel::SetCanOpen(bool canOpen) {
    _isCanOpen = canOpen;
    _links.adsButton->Object().SetActive(!canOpen);
    _links.timerText->SetActive(!canOpen);
    _links.openText->SetActive(canOpen);
    _links.waitImage->SetSprite(canOpen ? _links.greenSprite : _links.graySprite);
    _links.waitButton->SetInteractable(canOpen);
    _links.waitButton->Rectangle().SetSize(canOpen ? kOpenSize : kWaitSize);
    _links.waitButton->Rectangle().SetAnchoredPosition(canOpen ? kOpenPosition : kWaitPosition);
}

void LootBoxInfoPanel::OnStartButtonClick() {
    _startAction();
    OnButtonClose();
}

void LootBoxInfoPanel::OnADSButtonClick() {
    _advertAction();
    OnButtonClose();
}

void LootBoxInfoPanel::OnOpenButtonClick() {
    if (_isCanOpen && GameTime::Instance()->IsConnectedToInternet()) {
        // Has to come before the close, which sets _lootboxSlot to null.
        _lootboxSlot->OnLootboxClick();
        OnButtonClose();
    }
}

void LootBoxInfoPanel::OnButtonClose() {
    SoundController::Sounds()->PlayButtonSound();
    // With no slot held, later calls from a timer match nothing and are ignored.
    _lootboxSlot = nullptr;
    _isCanOpen = false;
    Object().SetActive(false);
    // The start, advert and open buttons close through here too, so each of them also asks for an
    // interstitial.
    RQSDKManager::Instance()->ShowInterstitial("宝箱开启-关闭按钮");
}

}  // namespace overcoat
