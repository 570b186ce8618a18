/*
 * Stores the purchases, the watched rewards, the current skin and the money in separate files,
 * through one shared Write and Read. Write puts a version byte before a flat run of integers; Read
 * drops that byte and hands the rest to the parser for that file. No values are kept here between
 * calls, so each load goes back to the file.
 */
#include "progression/saves/shop_save.h"

#include <set>

#include "foundation/save/save_file.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"

namespace overcoat {
namespace {

constexpr SaveFile kPurchases("PurchasesSave");
constexpr SaveFile kRewards("RewardsSave");
constexpr SaveFile kSkin("SkinSave");
constexpr SaveFile kMoney("MoneySave");
constexpr std::uint8_t kVersion = 1;

/// Every shop file is a version byte and a run of integers.
void Write(const SaveFile& file, const std::vector<int>& values) {
    file.Write([&](BinaryWriter& writer) {
        writer.WriteByte(kVersion);
        for (const int value : values) {
            writer.WriteInt32(value);
        }
    });
}

/// The version is not checked: there has only ever been one.
template <class Record>
Record Read(const SaveFile& file, Record (*parse)(BinaryReader&)) {
    const auto afterVersion = [parse](BinaryReader& reader) {
        // The byte still has to be consumed, or the integers after it would be read one byte off.
        reader.ReadByte();
        return parse(reader);
    };
    return file.Read(afterVersion).value_or(Record{});
}

std::vector<int> ParsePurchases(BinaryReader& reader) {
    std::vector<int> ids;
    for (int left = reader.ReadCount(); left > 0; --left) {
        ids.push_back(reader.ReadInt32());
    }
    return ids;
}

std::vector<RewardsWatched> ParseRewards(BinaryReader& reader) {
    std::vector<RewardsWatched> rewards;
    std::set<int> seen;
    for (int left = reader.ReadCount(); left > 0; --left) {
        // The braces matter: a braced list is evaluated from left to right, so slotID is read
        // before count. The arguments of an ordinary call have no such order.
        rewards.push_back({reader.ReadInt32(), reader.ReadInt32()});
        // insert reports false for an id it already holds. One repeat condemns the whole file,
        // which then reads as empty.
        if (!seen.insert(rewards.back().slotID).second) {
            throw DamagedData("an item is listed twice");
        }
    }
    return rewards;
}

CharacterSkinID ParseSkin(BinaryReader& reader) {
    // SaveCurrentSkin writes the body's id and then the head's; both places have to keep the same
    // order.
    return {reader.ReadInt32(), reader.ReadInt32()};
}

int ParseMoney(BinaryReader& reader) {
    return reader.ReadInt32();
}

}  // namespace

void ShopSave::SaveShopPurchases(const std::vector<int>& ids) {
    std::vector<int> values = ids;
    // The count goes in front for ParsePurchases: ids 4 and 9 are stored as 2, 4, 9.
    values.insert(values.begin(), static_cast<int>(ids.size()));
    Write(kPurchases, values);
}

std::vector<int> ShopSave::LoadPurchases() {
    return Read(kPurchases, ParsePurchases);
}

void ShopSave::SaveRewardsWatched(const std::vector<RewardsWatched>& rewards) {
    // The count is of items, not of integers: {5, 1} and {8, 3} are stored as 2, 5, 1, 8, 3.
    std::vector<int> values{static_cast<int>(rewards.size())};
    for (const RewardsWatched& reward : rewards) {
        values.push_back(reward.slotID);
        values.push_back(reward.count);
    }
    Write(kRewards, values);
}

std::vector<RewardsWatched> ShopSave::LoadRewardsWatched() {
    return Read(kRewards, ParseRewards);
}

void ShopSave::SaveCurrentSkin(CharacterSkinID skin) {
    Write(kSkin, {skin.bodySkinID, skin.headSkinID});
}

CharacterSkinID ShopSave::LoadCurrentSkin() {
    return Read(kSkin, ParseSkin);
}

void ShopSave::SaveMoney(int money) {
    Write(kMoney, {money});
}

int ShopSave::LoadMoney() {
    return Read(kMoney, ParseMoney);
}

void ShopSave::Clear() {
    // A new shop file has to be added to this list, or Clear leaves it behind.
    for (const SaveFile& file : {kPurchases, kRewards, kSkin, kMoney}) {
        file.Delete();
    }
}

}  // namespace overcoat
