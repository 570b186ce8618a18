/*
 * Holds the loot, slot and reward-track records in one runtime service and mirrors them to three
 * files. A constant LootFile ties each file to its writer, its reader and the older file it
 * replaces. RewriteToNewSave has to run before LoadLootSaveFile, or progress still in the older
 * layout is not loaded. The save methods change the records in memory and then write the file from
 * them, so loading must also come before a partial change such as a single slot or the cup count.
 */
#include "progression/saves/loot_saving_controller.h"

#include "foundation/save/save_file.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "progression/saves/loot_file_formats.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {
namespace {

/// A loot file with its format, and the file of the older layout that it replaces.
template <class Record>
struct LootFile {
    SaveFile file;
    void (*write)(BinaryWriter&, const Record&);
    Record (*read)(BinaryReader&);
    SaveFile oldFile;
    Record (*readOld)(BinaryReader&);

    void Write(const Record& record) const {
        file.Write([&](BinaryWriter& writer) { write(writer, record); });
    }

    Record Read() const { return file.Read(read).value_or(Record{}); }

    // Does nothing without an older file, so it can be called again after a conversion. If the
    // older file yields no record or the new one is not written, the older file stays and a later
    // call can try again.
    void Migrate(const char* startLine, const char* doneLine) const {
        if (!oldFile.Exists()) {
            return;
        }
        Log::Info("{}", startLine);
        const std::optional<Record> record = oldFile.Read(readOld);
        // The old file goes only once the new one is on the disk.
        const auto compose = [&](BinaryWriter& writer) { write(writer, *record); };
        // compose dereferences the record, so the test for it has to come first; && then skips the
        // write when there is none.
        if (record && file.WriteNow(compose)) {
            Log::Info("{}", doneLine);
            oldFile.Delete();
        }
    }
};

using namespace LootFileFormats;

constexpr LootFile<SaveLootStruct> kLoot{SaveFile("newSavingLoot"), WriteLoot, ReadLoot,
                                         SaveFile("savingLoot"), ReadOldLoot};
constexpr LootFile<SaveLootTimeStruck> kSlots{SaveFile("newSavingLootTime"), WriteSlots, ReadSlots,
                                              SaveFile("savingLootTime"), ReadOldSlots};
constexpr LootFile<SaveBattlePass> kTrack{SaveFile("newBattlePass"), WriteBattlePass,
                                          ReadBattlePass, SaveFile("battlePass"),
                                          ReadOldBattlePass};

struct LootRecords {
    SaveLootStruct loot;
    SaveLootTimeStruck slots;
    SaveBattlePass track;
};

LootRecords& Records() {
    return Runtime::Service<LootRecords>();
}

}  // namespace

void LootSavingController::RewriteToNewSave() {
    kLoot.Migrate("Loot", "Loot Done");
    kSlots.Migrate("LootTime", "LootTimeDone");
    kTrack.Migrate("BP", "BPDone");
}

void LootSavingController::LoadLootSaveFile() {
    // Replaces all three records at once, so changes in memory that were not saved are lost.
    Records() = {kLoot.Read(), kSlots.Read(), kTrack.Read()};
}

void LootSavingController::JustLoadLootInfo(std::size_t lootCount) {
    LoadLootSaveFile();
    // Asks for the file and not for an empty list. With no file and a lootCount of 10, the list
    // grows from 0 to 10 default entries; they are not written here.
    if (!IsLootSaveExist()) {
        Records().loot.resize(lootCount);
    }
}

void LootSavingController::EnsureTimerSave() {
    if (!IsTimerSaveExist()) {
        // After a load without a slot file, the records written here are three empty slots.
        kSlots.Write(Records().slots);
    }
}

// Gives the records in memory and writes nothing, whatever the name suggests. The reference is to
// the live list, so its contents change with the next save or load.
const SaveLootStruct& LootSavingController::SaveLoot() {
    return Records().loot;
}

const SaveLootTimeStruck& LootSavingController::SaveLootTime() {
    return Records().slots;
}

const SaveBattlePass& LootSavingController::SaveBattlePassStruct() {
    return Records().track;
}

void LootSavingController::SaveLootToFile(const SaveLootStruct& loots) {
    Records().loot = loots;
    kLoot.Write(loots);
}

void LootSavingController::SaveSpecialLootTimerToFile(const SavedSlot& slot, int boxIndex) {
    // Working on a copy means that a boxIndex outside 0..2 makes at() throw before the records or
    // the file change. A negative index turns into a huge size_t and is caught too.
    SaveLootTimeStruck slots = Records().slots;
    slots.at(static_cast<std::size_t>(boxIndex)) = slot;
    SaveLootTimerToFile(slots);
}

void LootSavingController::SaveLootTimerToFile(const SaveLootTimeStruck& slots) {
    Records().slots = slots;
    kSlots.Write(slots);
}

void LootSavingController::SaveBatllePassCups(int cupCount) {
    Records().track.cupCount = cupCount;
    kTrack.Write(Records().track);
}

void LootSavingController::SaveBattlePassOpenItemIndex(int itemIndex) {
    // A repeated index leaves the list as it was, but the file is still written.
    Records().track.SaveOpenedIndexes(itemIndex);
    kTrack.Write(Records().track);
}

bool LootSavingController::IsLootSaveExist() {
    return kLoot.file.Exists();
}

bool LootSavingController::IsTimerSaveExist() {
    return kSlots.file.Exists();
}

bool LootSavingController::IsPathBattlePassExist() {
    return kTrack.file.Exists();
}

bool LootSavingController::IsAnySaveExist() {
    return IsLootSaveExist() || IsTimerSaveExist() || IsPathBattlePassExist();
}

// Follow this with LoadLootSaveFile to empty the records as well. A partial save such as
// SaveBatllePassCups starts from what is in memory and would put the earlier claims into the new
// file.
void LootSavingController::Clear() {
    kTrack.file.Delete();
    kLoot.file.Delete();
    kSlots.file.Delete();
    WeaponManager::ResetSave();
}

}  // namespace overcoat
