/*
 * Keeps the slots in step around their one shared timer. Through ChangeOtherStates a started timer
 * turns waiting boxes into advert boxes, and a ready or emptied slot turns them back if no timer
 * runs. AddLootboxToSlot makes the same choice for a single new or restored box.
 */
#include "progression/slots/lootbox_slots_controller.h"

#include <algorithm>

#include "platform/storage/key_value_store.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/slots/loot_box_ui_view.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/slots/personal_lootbox_timer.h"
#include "progression/time/game_time.h"

namespace overcoat {
namespace {

using enum LootboxSlotState;

constexpr const char* kAddCountKey = "addLootBoxCount";
constexpr int kDebugThresholdSeconds = 10;

}  // namespace

void LootboxSlotsController::AddSlot(LootboxSlot& slot) {
    // The position has to equal the slot's own LootBoxIndex, which AbsenceTime passes back as a
    // slot number.
    _lootBoxes.emplace_back(slot);
}

LootboxSlot& LootboxSlotsController::Slot(int index) const {
    return *_lootBoxes.at(static_cast<std::size_t>(index));
}

LootBoxUIView& LootboxSlotsController::GetLootboxUIViewByIndex(int index) const {
    return Slot(index).View();
}

void LootboxSlotsController::AddLootboxToSlot(int slotIndex, bool isAbsence) {
    LootboxSlot& slot = Slot(slotIndex);
    slot.View().SetOutline();
    // SetOutline has just turned the countdown on, but no timer runs for this box yet.
    slot.View().TimerActive(false);
    if (!isAbsence) {
        KeyValueStore::SetInt(kAddCountKey, KeyValueStore::GetInt(kAddCountKey) + 1);
        slot.Timer().SetMaxTimerTime(PersonalLootboxTimer::kBoxSeconds);
        slot.View().SetSpriteByMaxLootboxTime(PersonalLootboxTimer::kBoxSeconds);
    }
    LootSavingController::EnsureTimerSave();

    const bool online = GameTime::Instance()->IsConnectedToInternet();
    if (online && IsAnyTimerStarted()) {
        slot.ShowADSOpenButton();
    } else if (online || slot.IsShort()) {
        slot.ShowTimerStartButton();
    } else {
        slot.ShowWithNoConnection();
    }
}

void LootboxSlotsController::ChangeOtherStates(LootboxSlotState state) {
    if (!GameTime::Instance()->IsConnectedToInternet()) {
        return;
    }
    // If slot 0 is counting down and slot 1 is opened by an advert, the timer is still taken, so
    // slot 2 stays on its advert.
    const bool timerIsFree = (state == EmptySlot || state == Ready) && !IsAnyTimerStarted();
    for (const Ref<LootboxSlot>& slot : _lootBoxes) {
        if (timerIsFree && slot->State() == OpenForADS) {
            slot->ShowTimerStartButton();
        } else if (state == TimerActive && slot->State() == WaitForTimerStart) {
            slot->ShowADSOpenButton();
        }
    }
}

bool LootboxSlotsController::IsAnyTimerStarted() const {
    return std::ranges::any_of(_lootBoxes, [](const Ref<LootboxSlot>& slot) {
        // Both are asked because a restored timer without a connection keeps its active flag while
        // its slot shows as waiting.
        return slot->Timer().IsTimerActive() || slot->State() == TimerActive;
    });
}

void LootboxSlotsController::ResetSave() {
    KeyValueStore::SetInt(kAddCountKey, 0);
    KeyValueStore::SetInt(PersonalLootboxTimer::kStartCountKey, 0);
}

void LootboxSlotsController::DecreaseLootboxTimer() {
    for (const Ref<LootboxSlot>& slot : _lootBoxes) {
        if (slot->State() == TimerActive &&
            slot->Timer().TimeInSeconds() > kDebugThresholdSeconds) {
            slot->Timer().DecreaseTimer();
        }
    }
}

}  // namespace overcoat
