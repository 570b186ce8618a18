#pragma once

#include "progression/saves/loot_save_records.h"

namespace overcoat {

/// Owns the three loot files (records, slots and reward track) and what was last read from or
/// written to them. Every change rewrites its whole file; a missing or damaged file reads as empty.
class LootSavingController {
public:
    /// Converts the files of the older layout. Each is deleted once its successor is written.
    static void RewriteToNewSave();

    /// Reads all three files.
    static void LoadLootSaveFile();
    /// The same, but without a loot file there are `lootCount` blank entries.
    static void JustLoadLootInfo(std::size_t lootCount);
    /// Writes the slot file when there is none yet.
    static void EnsureTimerSave();

    static const SaveLootStruct& SaveLoot();
    static const SaveLootTimeStruck& SaveLootTime();
    static const SaveBattlePass& SaveBattlePassStruct();

    static void SaveLootToFile(const SaveLootStruct& loots);
    static void SaveLootTimerToFile(const SaveLootTimeStruck& slots);
    /// Replaces one slot's entry and keeps the others.
    static void SaveSpecialLootTimerToFile(const SavedSlot& slot, int boxIndex);
    static void SaveBatllePassCups(int cupCount);
    static void SaveBattlePassOpenItemIndex(int itemIndex);

    static bool IsLootSaveExist();
    static bool IsTimerSaveExist();
    static bool IsPathBattlePassExist();
    static bool IsAnySaveExist();

    /// Deletes the three files and puts the pistol back in hand. What is in memory stays.
    static void Clear();
};

}  // namespace overcoat
