/*
 * Pins the save formats byte by byte: files are composed by hand, put into the data folder, and
 * read back through the game, or the other way round. Put and Get go to the disk directly and
 * apply the same scrambling, so the tests compare plain bytes. Loot, slot and track files have an
 * old form that is migrated to a new one with a version byte and, for the lists, a count. A file
 * that can't be read must end up under its name with ".damaged" added, its bytes unchanged.
 */
#include <filesystem>
#include <fstream>
#include <limits>

#include "match/lifecycle/win_counter.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"
#include "progression/loot/loot_container.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/wallet/shop_purchase_data.h"
#include "progression/wallet/wallet.h"
#include "scenes/loot/loot_table.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

// The files are spelt out here without the game's own writer.

std::string Byte(int value) {
    // Keeps the low eight bits, which Int relies on. The braces make a string of exactly one
    // character, even for 0.
    return {static_cast<char>(value)};
}

std::string Int(int value) {
    // Lowest byte first: 70000 is 0x11170 and becomes 70 11 01 00.
    return Byte(value) + Byte(value >> 8) + Byte(value >> 16) + Byte(value >> 24);
}

std::string Text(const std::string& text) {
    // The length is one byte and counts bytes, not characters: the single Chinese character in
    // LootEntries has length 3 in UTF-8.
    return Byte(static_cast<int>(text.size())) + text;
}

/// Entry i has level i, 2 draws and 10 + i cards.
std::string LootEntries(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        // The order is name, level, flag, draws, flag, cards.
        bytes += Text("枪") + Int(i) + Byte(1) + Int(2) + Byte(1) + Int(10 + i);
    }
    return bytes;
}

std::string Scrambled(std::string bytes) {
    constexpr std::string_view kKey = "overcoat";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // XOR with a repeating key undoes itself, so one function serves both writing and reading.
        bytes[i] = static_cast<char>(bytes[i] ^ kKey[i % kKey.size()]);
    }
    return bytes;
}

class SaveFilesTest : public RuntimeFixture {
protected:
    std::string PathOf(const std::string& name) const { return DataFolder() + "/" + name; }
    /// On the disk, once the saves that wait are written.
    bool Exists(const std::string& name) const {
        Storage::Finish();
        return std::filesystem::exists(PathOf(name));
    }

    void Put(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps bytes that look like line ends from being changed on some platforms.
        std::ofstream(PathOf(name), std::ios::binary) << Scrambled(bytes);
    }

    std::string Get(const std::string& name) const {
        // Saves may still be waiting; without this the file could be read before it is written. A
        // file that doesn't exist gives an empty string.
        Storage::Finish();
        std::ifstream file(PathOf(name), std::ios::binary);
        return Scrambled({std::istreambuf_iterator<char>(file), {}});
    }

    static LootContainer& LoadTable() {
        LootContainer& table = BuildLootTable(Scene::Create("Root"));
        // Must come before LoadLoot, which would otherwise miss what is still in the old files.
        LootSavingController::RewriteToNewSave();
        table.LoadLoot();
        return table;
    }
};

TEST_F(SaveFilesTest, OldLootFilesOfBothLengthsMigrateWhole) {
    for (const int count : {6, 10}) {
        Restart();
        Put("savingLoot", LootEntries(count));
        const LootContainer& table = LoadTable();
        EXPECT_FALSE(Exists("savingLoot"));
        // The entries themselves are taken over unchanged, behind version 2 and their count.
        EXPECT_EQ(Get("newSavingLoot"), Byte(2) + Int(count) + LootEntries(count));
        EXPECT_EQ(table.GetGunByIndex(5).PlayerHaveCards(), 15);
        // Entry 8 belongs to health. A file of six entries has none for it, so its level stays 0.
        EXPECT_EQ(table.GetHealth().Level(), count == 10 ? 8 : 0);
    }
}

TEST_F(SaveFilesTest, OldSlotAndTrackFilesMigrate) {
    // Each old slot is a time, a state and two flags; migration adds a third flag of 0. State 2 is
    // read back as TimerActive.
    const std::string running = Text("05/03/2024 07:04:09") + Int(2) + Byte(0) + Byte(1);
    const std::string ready = Text(" ") + Int(4) + Byte(1) + Byte(0);
    Put("savingLootTime", running + ready + ready);
    Put("battlePass", Int(70) + Text("3 0 3 "));
    LoadTable();

    EXPECT_FALSE(Exists("savingLootTime") || Exists("battlePass"));
    EXPECT_EQ(Get("newSavingLootTime"),
              Byte(2) + Int(3) + running + Byte(0) + ready + Byte(0) + ready + Byte(0));
    // The repeated 3 is dropped and the order of first appearance kept.
    EXPECT_EQ(Get("newBattlePass"), Byte(2) + Int(70) + Text("3 0 "));
    EXPECT_EQ(LootSavingController::SaveLootTime()[0],
              (SavedSlot{"05/03/2024 07:04:09", LootboxSlotState::TimerActive, false, true}));
    EXPECT_EQ(LootSavingController::SaveBattlePassStruct().openItemsIndex, (std::vector{3, 0}));
}

TEST_F(SaveFilesTest, AnOldFileStaysWhenItsSuccessorCannotBeWritten) {
    Put("battlePass", Int(70) + Text(""));
    // A directory with something in it occupies the successor's name, so no file can be written or
    // moved there. Deleting the old file regardless would lose the only copy.
    std::filesystem::create_directories(PathOf("newBattlePass/in the way"));
    LootSavingController::RewriteToNewSave();
    EXPECT_TRUE(Exists("battlePass"));
}

TEST_F(SaveFilesTest, SurplusLootEntriesAreIgnored) {
    Put("newSavingLoot", Byte(2) + Int(12) + LootEntries(12));
    const LootContainer& table = LoadTable();
    // Health is entry 8 and so has 10 + 8 = 18 cards; entries 10 and 11 belong to nothing.
    EXPECT_EQ(table.GetHealth().PlayerHaveCards(), 18);

    table.SaveLoot();
    const std::string saved = Get("newSavingLoot");
    EXPECT_TRUE(saved.starts_with(Byte(2) + Int(10)));
    // Only ten entries are written back. The last one carries the table's own name instead of the
    // one in the file, and -1 in place of its 19 cards.
    EXPECT_TRUE(saved.ends_with(Text("Coin") + Int(9) + Byte(1) + Int(2) + Byte(1) + Int(-1)));
}

TEST_F(SaveFilesTest, ADamagedLootFileIsSetAsideAndTheOthersStay) {
    // In turn: an unknown version, a count far beyond the data, a missing last entry, an old file
    // of neither known length, slots cut short, a state too high, a state below 0, and an index
    // that is no number.
    const std::pair<std::string, std::string> cases[] = {
        {"newSavingLoot", Byte(3) + Int(10) + LootEntries(10)},
        {"newSavingLoot", Byte(2) + Int(1 << 30) + LootEntries(10)},
        {"newSavingLoot", Byte(2) + Int(10) + LootEntries(9)},
        {"savingLoot", LootEntries(4)},
        {"newSavingLootTime", Byte(2) + Int(3) + Text(" ")},
        {"newSavingLootTime", Byte(2) + Int(1) + Text(" ") + Int(5) + Byte(0) + Byte(1) + Byte(0)},
        {"savingLootTime", Text(" ") + Int(-1) + Byte(0) + Byte(0)},
        {"battlePass", Int(5) + Text("1 x ")},
    };
    // Written once and never again, so it also has to survive the eight restarts and the damaged
    // old track file in the last case.
    Put("newBattlePass", Byte(2) + Int(40) + Text(""));
    for (const auto& [name, bytes] : cases) {
        Restart();
        Put(name, bytes);
        const LootContainer& table = LoadTable();
        EXPECT_EQ(Get(name + ".damaged"), bytes) << name;
        EXPECT_EQ(table.GetGunByIndex(3).Level(), 0);
        EXPECT_EQ(LootSavingController::SaveLootTime(), SaveLootTimeStruck{});
        EXPECT_EQ(LootSavingController::SaveBattlePassStruct().cupCount, 40);
    }
}

TEST_F(SaveFilesTest, ShopFilesReadAndWriteTheSameBytes) {
    // All have version 1. Purchases and rewards have a count next, the rewards then in pairs of id
    // and times watched; the skin is body before head, without a count.
    const std::map<std::string, std::string> files{
        {"PurchasesSave", Byte(1) + Int(2) + Int(104) + Int(3)},
        {"RewardsSave", Byte(1) + Int(2) + Int(7) + Int(1) + Int(2) + Int(4)},
        {"SkinSave", Byte(1) + Int(3) + Int(104)},
        {"MoneySave", Byte(1) + Int(70000)},
    };
    for (const auto& [name, bytes] : files) {
        Put(name, bytes);
    }
    EXPECT_EQ(ShopSave::LoadPurchases(), (std::vector{104, 3}));
    EXPECT_EQ(ShopSave::LoadRewardsWatched(), (std::vector<RewardsWatched>{{7, 1}, {2, 4}}));
    EXPECT_EQ(ShopSave::LoadCurrentSkin(), (CharacterSkinID{3, 104}));
    EXPECT_EQ(ShopSave::LoadMoney(), 70000);

    // Empties the store, so that the bytes compared below come from the game's writer and not from
    // Put.
    ShopSave::Clear();
    EXPECT_EQ(ShopSave::LoadMoney(), 0);
    ShopSave::SaveShopPurchases({104, 3});
    ShopSave::SaveRewardsWatched({{7, 1}, {2, 4}});
    ShopSave::SaveCurrentSkin({3, 104});
    ShopSave::SaveMoney(70000);
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(Get(name), bytes) << name;
    }

    // Id 7 appears twice, which makes the whole file count as damaged rather than one of its
    // pairs.
    Put("RewardsSave", Byte(1) + Int(2) + Int(7) + Int(1) + Int(7) + Int(4));
    EXPECT_TRUE(ShopSave::LoadRewardsWatched().empty());
    EXPECT_TRUE(Exists("RewardsSave.damaged"));
}

TEST_F(SaveFilesTest, PurchasesAreSavedAtOnceAndTheBalanceCannotOverflow) {
    Put("MoneySave", Byte(1) + Int(120));
    SceneObject& object = Scene::Create("Shop");
    auto& wallet = object.Add<Wallet>();
    auto& shop = object.Add<ShopPurchaseData>(
        ShopPurchaseData::Settings{}, ShopPurchaseData::Links{wallet, object.Add<WinCounter>()});
    // Brings the stored 120 into the wallet, against which the purchases below are checked.
    shop.Init();

    EXPECT_FALSE(shop.TryPurchaseForMoney(121));
    EXPECT_TRUE(shop.TryPurchaseForMoney(120));
    // Nothing but the purchase itself has asked for a save.
    EXPECT_EQ(Get("MoneySave"), Byte(1) + Int(0));

    constexpr int kMost = std::numeric_limits<int>::max();
    wallet.AddMoney(kMost - 5);
    // The balance is 5 below the largest int, so adding 100 must stop at the limit instead of
    // wrapping round to a negative number.
    wallet.AddMoney(100);
    EXPECT_EQ(ShopSave::LoadMoney(), kMost);

    EXPECT_EQ(shop.GetRewardWatched(7), 0);
    // Asking for a count that was never stored gives 0 and writes no file.
    EXPECT_FALSE(Exists("RewardsSave"));
    shop.IncreaseRewardWathed(7);
    EXPECT_EQ(Get("RewardsSave"), Byte(1) + Int(1) + Int(7) + Int(1));
}

}  // namespace
}  // namespace overcoat
