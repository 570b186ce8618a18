/*
 * Polls the network once a second and restores the saved box timers when its state flips. The
 * first poll restores them offline whatever the network, and then, if it is up, asks for the
 * server's time in the same poll. That answer comes in a later frame and repeats the restore with
 * an absence worked out per slot. The slots are coordinated after either kind of restore.
 */
#include "progression/time/game_time.h"

#include "platform/device/device.h"
#include "platform/web/web.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/slots/personal_lootbox_timer.h"
#include "progression/time/server_date.h"
#include "progression/tutorial/main_menu_tutorial.h"

namespace overcoat {
namespace {

constexpr float kPollSeconds = 1.0F;

}  // namespace

void GameTime::SaveLootbox(int index) {
    _slots->Slot(index).Timer().Save();
}

void GameTime::AskTime(TimeAnswer answer) {
    StartRoutine(AwaitTime(std::move(answer)));
}

Routine GameTime::AwaitTime(TimeAnswer answer) {
    const WebCall call = Web::AskTimeServer("/time.php");
    co_await call.Finish();
    const WebReply& reply = call.Reply();
    answer(reply.Succeeded() ? ServerDate::FromJSONToFormat(reply.body) : std::nullopt);
}

void GameTime::OnFirstFrame() {
    CallAfter(kPollSeconds, [this] { DelayLoad(); });
    CallRepeating(kPollSeconds, kPollSeconds, [this] { CheckConnection(); });
}

void GameTime::DelayLoad() {
    for (const Ref<LootboxSlot>& slot : _slots->Slots()) {
        slot->Timer().LoadTimer();
    }
}

void GameTime::CheckConnection() {
    if (!_isNoConnectionLoad) {
        _isNoConnectionLoad = true;
        RestoreOffline();
    }
    // The flag starts out false, so a launch without a network returns here, and a launch with one
    // counts as a reconnection.
    if (Device::IsInternetReachable() == _isConnectedToInternet) {
        return;
    }
    _isConnectedToInternet = !_isConnectedToInternet;
    if (_isConnectedToInternet) {
        onInternetEnable();
        AskTime([this](const auto& now) { CalculatePlayerAbsenceOnline(now); });
    } else {
        _isEnterWithInternet = false;
        onInternetDisable();
        RestoreOffline();
    }
}

void GameTime::RestoreOffline() {
    if (!LootSavingController::IsTimerSaveExist()) {
        return;
    }
    for (const Ref<LootboxSlot>& slot : _slots->Slots()) {
        slot->Timer().AbsenceTime(_timePlayerAbsence, false);
    }
    CoordinateSlots();
}

void GameTime::CalculatePlayerAbsenceOnline(const std::optional<std::string>& now) {
    // The network may have dropped between the request and the answer. The offline restore has
    // then already run and must not be overwritten.
    if (!now || !_isConnectedToInternet) {
        return;
    }
    _isEnterWithInternet = true;
    if (!LootSavingController::IsTimerSaveExist()) {
        return;
    }
    for (const Ref<LootboxSlot>& slot : _slots->Slots()) {
        PersonalLootboxTimer& timer = slot->Timer();
        // Loading comes first, so that the stamp and the subtraction use the saved start time. A
        // running timer without one is then dated now, for an absence of 0.
        timer.LoadTimer();
        timer.StampIfUndated(*now);
        _timePlayerAbsence = ServerDate::SecondsBetween(timer.TimerStartTime(), *now);
        timer.AbsenceTime(_timePlayerAbsence, true);
    }
    CoordinateSlots();
    MainMenuTutorial::GetInstance()->EnableTutorialView();
}

void GameTime::CoordinateSlots() {
    for (const Ref<LootboxSlot>& slot : _slots->Slots()) {
        _slots->ChangeOtherStates(slot->State());
    }
}

}  // namespace overcoat
