#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/saves/loot_save_records.h"

namespace overcoat {

class LootBoxUIView;
class LootboxSlot;

/// The three loot-box slots, and the rule that only one of their timers runs at a time.
class LootboxSlotsController : public Component {
public:
    /// Slots are numbered in the order added.
    void AddSlot(LootboxSlot& slot);

    int SlotCounts() const { return static_cast<int>(_lootBoxes.size()); }
    const std::vector<Ref<LootboxSlot>>& Slots() const { return _lootBoxes; }
    LootboxSlot& Slot(int index) const;
    LootBoxUIView& GetLootboxUIViewByIndex(int index) const;

    /// Puts a new box into a slot, or with `isAbsence` works out how a restored box can be opened.
    /// The caller saves the slot.
    void AddLootboxToSlot(int slotIndex, bool isAbsence);
    /// Makes the other boxes follow a slot that has taken this state. Does nothing offline.
    void ChangeOtherStates(LootboxSlotState state);
    bool IsAnyTimerStarted() const;

    /// Zeroes the counts of boxes received and timers started.
    void ResetSave();
    /// For debugging: brings a running timer close to its end.
    void DecreaseLootboxTimer();

private:
    std::vector<Ref<LootboxSlot>> _lootBoxes;
};

}  // namespace overcoat
