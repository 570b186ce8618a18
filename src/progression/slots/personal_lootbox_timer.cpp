/*
 * Counts one slot's box down second by second, shows the time in the slot and on the panel, and
 * saves the slot when the timer starts and ends. For a restored slot, LoadTimer brings back the
 * saved fields first, and AbsenceTime then decides whether the box counts on, is ready or has to
 * wait.
 */
#include "progression/slots/personal_lootbox_timer.h"

#include <fmt/core.h>

#include "platform/storage/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/loot/loot_container.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/slots/loot_box_info_panel.h"
#include "progression/slots/loot_box_ui_view.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/time/game_time.h"
#include "progression/time/server_date.h"

namespace overcoat {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

}  // namespace

// For example, 7265 seconds give "02 : 01 : 05".
std::string PersonalLootboxTimer::ConvertFromSecondsToNormalTime(int seconds) {
    return fmt::format("{:02} : {:02} : {:02}", seconds / kHour, seconds % kHour / kMinute,
                       seconds % kMinute);
}

std::string PersonalLootboxTimer::TimeToOpenInfoText() const {
    return _timeToOpen == kShortBoxSeconds ? "5秒" : "2小时";
}

LootboxSlot& PersonalLootboxTimer::Slot() const {
    return Object().Get<LootboxSlot>();
}

void PersonalLootboxTimer::StartTimer(int seconds) {
    _timeInSeconds = seconds;
    _isTimerActive = true;
    ShowTime();
    // A tick that already runs is kept, as a second one would count two seconds for each real one.
    if (!_tick.IsRunning()) {
        _tick = CallRepeating(1.0F, 1.0F, [this] { Tick(); });
    }
}

void PersonalLootboxTimer::RecordStart() {
    KeyValueStore::SetInt(kStartCountKey, KeyValueStore::GetInt(kStartCountKey) + 1);
    // Saved undated first, so that losing the network before the reply cannot lose the timer.
    _timerStartTime = SavedSlot{}.startLootboxTime;
    Save();
    GameTime::Instance()->AskTime([this](const std::optional<std::string>& now) {
        if (now) {
            StampIfUndated(*now);
        }
    });
}

void PersonalLootboxTimer::StampIfUndated(const std::string& now) {
    SavedSlot entry = Slot().Saved();
    // The reply can come after the timer has ended or when a date is already saved; the record is
    // then left alone.
    if (entry.state != LootboxSlotState::TimerActive ||
        ServerDate::IsDate(entry.startLootboxTime)) {
        return;
    }
    _timerStartTime = now;
    entry.startLootboxTime = now;
    LootSavingController::SaveSpecialLootTimerToFile(entry, Slot().LootBoxIndex());
}

void PersonalLootboxTimer::Tick() {
    --_timeInSeconds;
    ShowTime();
    if (_timeInSeconds <= 0) {
        TimerFinish();
    }
}

void PersonalLootboxTimer::ShowTime() {
    // With 2 of 5 seconds left this is 0.4 and the bar is 0.6 full. Without the casts the division
    // would give 0 for any time below the full length.
    const float left = static_cast<float>(_timeInSeconds) / static_cast<float>(_timeToOpen);
    _links.timerText->SetText(TimeToOpenText());
    _links.timerProgressFill->SetFillAmount(1.0F - left);
    _links.lootBoxInfoPanel->SetTimerText(TimeToOpenText(), Slot());
}

void PersonalLootboxTimer::TimerFinish() {
    // Has to precede Save, which reads the state from the slot and the open flag from the view.
    ShowFinished();
    Save();
}

void PersonalLootboxTimer::ShowFinished() {
    // Cleared before WhenTimerFinish, where the controller checks this flag to see whether the
    // timer is free.
    _isTimerActive = false;
    DisableTimer();
    Slot().WhenTimerFinish();
    _links.lootBoxInfoPanel->TimerFinish(Slot());
}

void PersonalLootboxTimer::DisableTimer() {
    _timeInSeconds = 0;
    _tick.Stop();
}

void PersonalLootboxTimer::LoadTimer() {
    const SavedSlot& saved = Slot().Saved();
    _timerStartTime = saved.startLootboxTime;
    _isTimerActive = saved.isTimerStart;
    _timeToOpen = saved.isShortLootBox ? kShortBoxSeconds : kBoxSeconds;
    Slot().View().SetSpriteByMaxLootboxTime(_timeToOpen);
}

void PersonalLootboxTimer::AbsenceTime(int absenceSeconds, bool isConnection) {
    using enum LootboxSlotState;
    _links.noConnetionPanel->SetActive(false);
    LootboxSlot& slot = Slot();
    const LootboxSlotState state = slot.Saved().state;
    slot.Load(state);

    if (state == EmptySlot) {
        return;
    }
    if (state == Ready) {
        // The record already says ready, so this shows the box without saving it again.
        ShowFinished();
    } else if (state != WaitForTimerStart && !isConnection && !slot.IsShort()) {
        // Nothing is saved here, so the record keeps a running timer and its start time for when
        // the connection is back.
        slot.ShowWithNoConnection();
        _timeInSeconds = kBoxSeconds;
    } else if (state != TimerActive) {
        // Whether a box waits for its timer or an advert is worked out anew, as it depends on the
        // other slots' timers.
        _links.lootboxSlotsController->AddLootboxToSlot(slot.LootBoxIndex(), true);
    } else if (absenceSeconds < kBoxSeconds) {
        slot.RunTimer(kBoxSeconds - absenceSeconds);
    } else {
        // Saves as well, because the record still says that the timer runs.
        TimerFinish();
    }
}

void PersonalLootboxTimer::Save() const {
    LootSavingController::SaveSpecialLootTimerToFile(Entry(), Slot().LootBoxIndex());
    _links.lootContainer->SaveLoot();
}

SavedSlot PersonalLootboxTimer::Entry() const {
    const LootboxSlot& slot = Slot();
    return {.startLootboxTime = _timerStartTime,
            .state = slot.State(),
            .isOpen = slot.View().IsCanOpen(),
            .isTimerStart = _isTimerActive};
}

}  // namespace overcoat
