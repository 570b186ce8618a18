/*
 * Checks the save format through all five versions, the handling of damaged files, the clean-up at
 * start-up and the key position of the encrypting stream. Tests write raw bytes to storage under
 * the name saving and compare what the controller reads, or let it save and compare the bytes.
 */
#include "foundation/save/save_controller.h"

#include "foundation/save/encryption_stream.h"
#include "foundation/save/save_file.h"
#include "platform/storage/storage.h"
#include "support/game_fixture.h"

namespace overcoat {
namespace {

using Progress = SaveController::SaveStruct;

class SaveControllerTest : public GameFixture {
protected:
    // XOR with the repeating key is its own inverse, so the same function scrambles and
    // unscrambles.
    static Bytes Scrambled(Bytes bytes) {
        for (std::size_t index = 0; index < bytes.size(); ++index) {
            bytes[index] ^= static_cast<std::uint8_t>("overcoat"[index % 8]);
        }
        return bytes;
    }

    static Bytes Stored(std::string_view name) {
        Bytes stored;
        Storage::Read(name, [&](const Bytes& bytes) { stored = bytes; });
        return stored;
    }
};

// clang-format off
const Bytes kVersion5 = {5, 7,0,0,0, 6,1,0,0, 3,0,0,0, 2,0,0,0, 1, 4,0,0,0, 1, 1};
// Integers are little-endian, so 6,1,0,0 is 6 + 256 = 262. The stored 7 comes back as 1 in each
// version. Version 1 holds a length-prefixed string where later ones hold the integer 2. Version 3
// ends after the 4, version 4 adds the seventh field and version 5 the eighth.
const std::vector<std::pair<Bytes, Progress>> kVersions = {
    {{1, 7,0,0,0, 6,0,0,0, 3,0,0,0, 2,'h','i', 0, 9},            {1, 6, 3, 1, true, 1, true, false}},
    {{2, 7,0,0,0, 5,0,0,0, 3,0,0,0, 2,0,0,0, 0},                 {1, 5, 3, 2, false, 1, false, false}},
    {{3, 7,0,0,0, 6,0,0,0, 3,0,0,0, 2,0,0,0, 1, 4,0,0,0},        {1, 6, 3, 2, true, 4, true, false}},
    {{4, 7,0,0,0, 6,0,0,0, 3,0,0,0, 2,0,0,0, 1, 4,0,0,0, 0},     {1, 6, 3, 2, true, 4, false, false}},
    {kVersion5,                                                  {1, 262, 3, 2, true, 4, true, true}}};
// clang-format on

TEST_F(SaveControllerTest, ReadsEveryVersionAndWritesTheLatest) {
    EXPECT_FALSE(SaveController::CheckOnlyTutorialDone());
    EXPECT_FALSE(SaveController::SaveData());
    for (const auto& [bytes, progress] : kVersions) {
        Storage::Write("saving", Scrambled(bytes));
        EXPECT_EQ(SaveController::LoadSaveFile(), progress) << "version " << int{bytes[0]};
    }
    SaveController::SaveToFile({7, 262, 3, 2, true, 4, true, true});
    EXPECT_EQ(Stored("saving"), Scrambled(kVersion5));
}

TEST_F(SaveControllerTest, ADamagedFileIsKeptAndCountsAsTutorialDone) {
    // Versions 0 and 6 are unknown although the length of 24 is right. The loop adds each proper
    // prefix of a good file, from empty to 23 bytes.
    std::vector<Bytes> damaged = {Bytes(24, 0), Bytes(24, 6)};
    for (auto end = kVersion5.begin(); end != kVersion5.end(); ++end) {
        damaged.emplace_back(kVersion5.begin(), end);
    }
    for (const Bytes& bytes : damaged) {
        Storage::Write("saving", Scrambled(bytes));
        EXPECT_TRUE(SaveController::CheckOnlyTutorialDone());
        EXPECT_EQ(SaveController::LoadSaveFile(), Progress{.isTutorialDone = true});
        EXPECT_EQ(Stored("saving.damaged"), Scrambled(bytes));
    }
}

TEST_F(SaveControllerTest, OnlyAnAbandonedTutorialClearsTheOtherSavesAtStartUp) {
    SaveFile("MoneySave").Write([](BinaryWriter& writer) {
        writer.WriteByte(1);
        writer.WriteInt32(4321);
    });
    // An unreadable save counts as a finished tutorial, so the money must survive the launch.
    Storage::WriteText("saving", "cut");
    LaunchToGameplay();
    EXPECT_EQ(State().coins, 4321);

    SaveController::SaveToFile({.isTutorialDone = false});
    LaunchToGameplay();
    EXPECT_NE(State().coins, 4321);
}

TEST_F(SaveControllerTest, OnlySetPositionMovesTheKeyWithTheStream) {
    MemoryStream file(Scrambled(kVersion5));
    EncryptionStream stream(file, "overcoat");
    BinaryReader reader(stream);
    // Offset 9 is where the 3 is stored, after one byte and two integers. Seek moves the data but
    // not the key, so the bytes meet the wrong letters; SetPosition lines both up again.
    stream.Seek(9, SeekOrigin::Begin);
    EXPECT_NE(reader.ReadInt32(), 3);
    stream.SetPosition(9);
    EXPECT_EQ(reader.ReadInt32(), 3);
}

}  // namespace

}  // namespace overcoat
