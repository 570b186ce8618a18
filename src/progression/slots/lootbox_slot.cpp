/*
 * Holds the state of one slot and decides what a tap does: a ready box opens, and otherwise the
 * tap leads to an advert or the info panel. Starting a timer, finishing one and emptying the slot
 * are reported to the controller, which adapts the other slots. The show methods set the state
 * first and then tell the view.
 */
#include "progression/slots/lootbox_slot.h"

#include "progression/box/box_container.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/slots/loot_box_info_panel.h"
#include "progression/slots/loot_box_ui_view.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/slots/personal_lootbox_timer.h"
#include "progression/time/game_time.h"
#include "services/adverts/app_lovin_manager.h"
#include "services/adverts/rq_sdk_manager.h"
#include "services/events/analitycs.h"

namespace overcoat {

using enum LootboxSlotState;

LootBoxUIView& LootboxSlot::View() const {
    return Object().Get<LootBoxUIView>();
}

PersonalLootboxTimer& LootboxSlot::Timer() const {
    return Object().Get<PersonalLootboxTimer>();
}

const SavedSlot& LootboxSlot::Saved() const {
    return LootSavingController::SaveLootTime().at(static_cast<std::size_t>(_index));
}

void LootboxSlot::OnLootboxClick() {
    if (_state == Ready) {
        OpenBox("lootbox_open_by_timer_finish");
        return;
    }
    // A short box ignores taps only while its timer runs and needs no network; a normal box
    // depends on the network alone.
    const bool reacts =
        IsShort() ? _state != TimerActive : GameTime::Instance()->IsEnterWithInternet();
    if (!reacts) {
        return;
    }
    if (_state == OpenForADS) {
        ShowRewardAndGetLootbox();
    } else if (_state != EmptySlot) {
        OpenInfoPanel();
    }
}

void LootboxSlot::OpenInfoPanel() {
    _links.lootBoxInfoPanel->OnPanelOpen(
        *this, [this] { StartTimer(); }, [this] { ShowRewardAndGetLootbox(); });
}

void LootboxSlot::StartTimer() {
    // A timer that ran when the network went shows as waiting until the server answers again.
    if (_state != WaitForTimerStart || Timer().IsTimerActive()) {
        return;
    }
    // Runs first because RecordStart saves the slot's state and the timer's active flag, which
    // must already say that it runs.
    RunTimer(Timer().TimeToOpen());
    Timer().RecordStart();
    _links.controller->ChangeOtherStates(TimerActive);
}

void LootboxSlot::RunTimer(int seconds) {
    View().SetOutline();
    Timer().StartTimer(seconds);
    _state = TimerActive;
}

void LootboxSlot::ShowRewardAndGetLootbox() {
    RQSDKManager::Instance()->ShowReward("", [this] { GetLootbox(); });
}

void LootboxSlot::GetLootbox() {
    // The advert ends later than the tap, and the box may be gone by then; an empty slot gives
    // nothing.
    if (_state != EmptySlot) {
        // Stops the tick and saves the slot as ready before the box is opened.
        Timer().TimerFinish();
        OpenBox(_adsText);
    }
}

void LootboxSlot::OpenBox(const std::string& reason) {
    View().SetEmpty();
    Analitycs::LootBoxUnlocked(reason, "menu");
    _links.boxContainer->OnOpenBoxButtonClick(_index, false);
}

void LootboxSlot::WhenTimerFinish() {
    View().SetNormalBox();
    // Set before the controller is told, since a slot still in TimerActive would count as a
    // running timer and keep the others on adverts.
    _state = Ready;
    _links.controller->ChangeOtherStates(Ready);
}

void LootboxSlot::SetEmptyState() {
    _state = EmptySlot;
    _links.controller->ChangeOtherStates(EmptySlot);
}

void LootboxSlot::ShowTimerStartButton() {
    _state = WaitForTimerStart;
    _waitsForAdvert = false;
    View().TimerStartTextActive();
}

void LootboxSlot::ShowADSOpenButton() {
    _state = OpenForADS;
    _waitsForAdvert = true;
    View().ADSLootboxOpenActive();
    // Must come after ADSLootboxOpenActive, which turns the loading look off along with the hints.
    View().LoadingImageActive(true);
}

void LootboxSlot::ShowWithNoConnection() {
    _state = WaitForTimerStart;
    View().LootboxWithNoConnection();
}

void LootboxSlot::OnPhysicsStep() {
    if (_waitsForAdvert && AppLovinManager::Ad()->IsRewardReady()) {
        _waitsForAdvert = false;
        View().ShowSelectAnimation();
        View().LoadingImageActive(false);
    }
}

}  // namespace overcoat
