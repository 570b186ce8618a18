/*
 * Turns the loot, slot and reward-track records into bytes and back. The current layout opens with
 * a version byte, and the readers of both layouts share the code for the fields they have in
 * common. Fields carry no tags, so a writer and its reader must handle them in the same order and
 * with the same types. A value that fails a check throws, so the caller gets no half-read record.
 */
#include "progression/saves/loot_file_formats.h"

#include <charconv>
#include <sstream>

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"

namespace overcoat::LootFileFormats {
namespace {

constexpr std::uint8_t kVersion = 2;
/// The two lengths that the older loot file has had.
constexpr std::size_t kFewOldLoots = 6;
constexpr std::size_t kManyOldLoots = 10;
/// Far beyond play; it keeps prices and sums worked out from a record within an int.
constexpr int kLargestLevel = 1'000'000;

void Require(bool holds, const char* complaint) {
    if (!holds) {
        throw DamagedData(complaint);
    }
}

void ReadVersion(BinaryReader& reader) {
    Require(reader.ReadByte() == kVersion, "unknown version");
}

SavedLoot ReadLootEntry(BinaryReader& reader) {
    SavedLoot loot;
    loot.name = reader.ReadString();
    loot.level = reader.ReadInt32();
    loot.isOpen = reader.ReadBool();
    loot.markAsUsedCount = reader.ReadTally();
    loot.isAvaliableInShop = reader.ReadBool();
    loot.playerHaveCards = reader.ReadTally();
    Require(loot.level >= 0 && loot.level <= kLargestLevel, "impossible level");
    return loot;
}

LootboxSlotState ReadState(BinaryReader& reader) {
    const auto state = static_cast<LootboxSlotState>(reader.ReadInt32());
    // The cast takes any integer, so the range is checked after it. This relies on the states
    // being numbered without gaps from 0 to 4; a state added after Ready has to move the upper
    // bound.
    Require(state >= LootboxSlotState::EmptySlot && state <= LootboxSlotState::Ready,
            "unknown box state");
    return state;
}

// Leaves isShortLootBox at false, since the older layout does not hold it; ReadSlots reads that
// field itself after this call.
SavedSlot ReadOldSlotEntry(BinaryReader& reader) {
    SavedSlot slot;
    slot.startLootboxTime = reader.ReadString();
    slot.state = ReadState(reader);
    slot.isOpen = reader.ReadBool();
    slot.isTimerStart = reader.ReadBool();
    return slot;
}

int ParseIndex(const std::string& digits) {
    int index = 0;
    const char* end = digits.data() + digits.size();
    const std::from_chars_result parsed = std::from_chars(digits.data(), end, index);
    // from_chars stops at the first character that does not fit, so the end is checked as well:
    // "12x" yields 12 but leaves the x, and is refused. A number too large for an int is refused
    // through ec.
    Require(parsed.ec == std::errc() && parsed.ptr == end, "a claimed item is no number");
    return index;
}

}  // namespace

void WriteLoot(BinaryWriter& writer, const SaveLootStruct& loots) {
    writer.WriteByte(kVersion);
    writer.WriteCount(loots.size());
    for (const SavedLoot& loot : loots) {
        writer.WriteString(loot.name);
        writer.WriteInt32(loot.level);
        writer.WriteBool(loot.isOpen);
        writer.WriteInt32(loot.markAsUsedCount);
        writer.WriteBool(loot.isAvaliableInShop);
        writer.WriteInt32(loot.playerHaveCards);
    }
}

SaveLootStruct ReadLoot(BinaryReader& reader) {
    ReadVersion(reader);
    SaveLootStruct loots;
    for (int left = reader.ReadCount(); left > 0; --left) {
        loots.push_back(ReadLootEntry(reader));
    }
    return loots;
}

SaveLootStruct ReadOldLoot(BinaryReader& reader) {
    SaveLootStruct loots;
    // Entries are read until the bytes run out. A file that ends between two entries still parses,
    // so the total is checked afterwards: 7 entries, for example, are refused.
    while (reader.Remaining() > 0) {
        loots.push_back(ReadLootEntry(reader));
    }
    Require(loots.size() == kFewOldLoots || loots.size() == kManyOldLoots, "entries are missing");
    return loots;
}

void WriteSlots(BinaryWriter& writer, const SaveLootTimeStruck& slots) {
    writer.WriteByte(kVersion);
    writer.WriteCount(slots.size());
    for (const SavedSlot& slot : slots) {
        writer.WriteString(slot.startLootboxTime);
        writer.WriteInt32(static_cast<int>(slot.state));
        writer.WriteBool(slot.isOpen);
        writer.WriteBool(slot.isTimerStart);
        writer.WriteBool(slot.isShortLootBox);
    }
}

SaveLootTimeStruck ReadSlots(BinaryReader& reader) {
    ReadVersion(reader);
    SaveLootTimeStruck slots;
    const auto count = static_cast<std::size_t>(reader.ReadCount());
    // Slots that the file does not reach keep their defaults, and entries beyond the array's size
    // are left unread.
    for (std::size_t i = 0; i < count && i < slots.size(); ++i) {
        slots[i] = ReadOldSlotEntry(reader);
        slots[i].isShortLootBox = reader.ReadBool();
    }
    return slots;
}

SaveLootTimeStruck ReadOldSlots(BinaryReader& reader) {
    SaveLootTimeStruck slots;
    // The array's size stands in for the count, so exactly three entries are read.
    for (SavedSlot& slot : slots) {
        slot = ReadOldSlotEntry(reader);
    }
    return slots;
}

void WriteBattlePass(BinaryWriter& writer, const SaveBattlePass& track) {
    std::string claimed;
    for (const int index : track.openItemsIndex) {
        // Indexes 3 and 7 become "3 7 ". The blank at the end does no harm, because the reader
        // splits on whitespace; no claims give an empty string and read back as an empty list.
        claimed += std::to_string(index) + ' ';
    }
    writer.WriteByte(kVersion);
    writer.WriteInt32(track.cupCount);
    writer.WriteString(claimed);
}

SaveBattlePass ReadBattlePass(BinaryReader& reader) {
    ReadVersion(reader);
    // Past the version byte the two layouts are the same, so the older reader does the rest. A
    // change to one layout has to split them.
    return ReadOldBattlePass(reader);
}

SaveBattlePass ReadOldBattlePass(BinaryReader& reader) {
    SaveBattlePass track;
    track.cupCount = reader.ReadTally();
    std::istringstream claimed(reader.ReadString());
    for (std::string digits; claimed >> digits;) {
        // Adding through SaveOpenedIndexes drops an index that the file lists twice.
        track.SaveOpenedIndexes(ParseIndex(digits));
    }
    return track;
}

}  // namespace overcoat::LootFileFormats
