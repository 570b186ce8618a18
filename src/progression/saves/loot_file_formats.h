#pragma once

#include "progression/saves/loot_save_records.h"

namespace overcoat {

class BinaryReader;
class BinaryWriter;

/// The bytes of the three loot files. The older layout has no version byte and no count.
/// Readers throw `DamagedData`.
namespace LootFileFormats {

void WriteLoot(BinaryWriter& writer, const SaveLootStruct& loots);
SaveLootStruct ReadLoot(BinaryReader& reader);
SaveLootStruct ReadOldLoot(BinaryReader& reader);

void WriteSlots(BinaryWriter& writer, const SaveLootTimeStruck& slots);
SaveLootTimeStruck ReadSlots(BinaryReader& reader);
SaveLootTimeStruck ReadOldSlots(BinaryReader& reader);

void WriteBattlePass(BinaryWriter& writer, const SaveBattlePass& track);
SaveBattlePass ReadBattlePass(BinaryReader& reader);
SaveBattlePass ReadOldBattlePass(BinaryReader& reader);

}  // namespace LootFileFormats
}  // namespace overcoat
