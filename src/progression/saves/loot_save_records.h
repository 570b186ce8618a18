#pragma once

#include <array>
#include <string>
#include <vector>

namespace overcoat {

inline constexpr int kLootboxSlotCount = 3;

/// The values are stored in the slot file.
enum class LootboxSlotState {
    EmptySlot = 0,
    WaitForTimerStart = 1,
    TimerActive = 2,
    OpenForADS = 3,  ///< Another slot's timer runs, so only an advert opens this box.
    Ready = 4,
};

/// One loot record as the loot file holds it.
struct SavedLoot {
    static constexpr int kNoCards = -1;  ///< The record does not collect cards.

    std::string name;
    int level = 0;
    bool isOpen = false;
    int markAsUsedCount = 0;
    bool isAvaliableInShop = false;
    int playerHaveCards = 0;

    bool operator==(const SavedLoot&) const = default;
};

/// One loot-box slot as the slot file holds it.
struct SavedSlot {
    std::string startLootboxTime = " ";  ///< The server's time; a blank when there is none.
    LootboxSlotState state = LootboxSlotState::EmptySlot;
    bool isOpen = false;
    bool isTimerStart = false;
    bool isShortLootBox = false;

    bool operator==(const SavedSlot&) const = default;
};

using SaveLootStruct = std::vector<SavedLoot>;
using SaveLootTimeStruck = std::array<SavedSlot, kLootboxSlotCount>;

/// The reward track as its file holds it.
struct SaveBattlePass {
    int cupCount = 0;
    std::vector<int> openItemsIndex;  ///< The items claimed, each once.

    bool IsOpened(int index) const;
    void SaveOpenedIndexes(int index);
};

}  // namespace overcoat
