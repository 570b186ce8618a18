#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>

#include "foundation/save/save_controller.h"
#include "platform/math/random.h"
#include "play/files.h"
#include "play/process.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/saves/shop_save.h"
#include "support/match_fixture.h"

namespace overcoat {
namespace {

/// Each case costs a start of the game, so only tools/soak.sh tries them all.
bool IsSoak() {
    return std::getenv("OVERCOAT_SOAK") != nullptr;
}

/// Begins with every save file of a player who has won a match and been to the shop.
class SavesTest : public MatchFixture {
protected:
    void SetUp() override {
        ShopSave::SaveShopPurchases({0, 1});
        ShopSave::SaveRewardsWatched({{2, 1}});
        ShopSave::SaveCurrentSkin({1, 0});
        LaunchToMenu();
        StartMatch();
        WinByTowers();
        Play("home 60\ntap slot0\nwait 1\ntap start-timer\nwait 1");
        Start();
        _intact = ReadFiles(DataFolder());
    }

    /// Up to where the menu has restored its boxes.
    void Start() {
        LaunchToGameplay();
        Play("wait 1.5");
    }

    void Install(const Files& files) {
        ForgetSaves();
        for (const auto& [name, contents] : files) {
            WriteFile(DataFolder() + "/" + name, contents);
        }
    }

    /// Starts the game with one file's contents replaced. Returns whether it was refused.
    bool StartWith(const std::string& name, const std::string& contents) {
        Files others = _intact;
        others[name] = contents;
        Install(others);
        others.erase(name);
        Start();
        EXPECT_EQ(State().screen, playtest::GameScreen::Menu);
        Files after = ReadFiles(DataFolder());
        for (const auto& [other, intact] : others) {
            EXPECT_EQ(after[other], intact) << other << " has changed";
        }
        const bool isRefused = after.contains(name + ".damaged");
        if (isRefused) {
            EXPECT_EQ(after[name + ".damaged"], contents);
            EXPECT_TRUE(Logged(fmt::format("\"{}\" is unreadable", name)));
        }
        return isRefused;
    }

    /// The shell command that plays a script on the test's data folder.
    std::string Playtest(const std::string& script) const {
        return fmt::format("exec playtest --no-render --data '{}' <<END\n{}\nEND\n", DataFolder(),
                           script);
    }

    /// Returns what the game printed, through a pipe, since no file may grow.
    std::string PlayOnAFullDisk(const std::string& script) const {
        Process playtest("(trap '' XFSZ; ulimit -f 0;" + Playtest(script) + ") 2>&1 | cat");
        playtest.Wait();
        return playtest.Output();
    }

    Files _intact;
};

class DamagedSaveTest : public SavesTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedSaveTest, ACutFileIsNamedAndTheOthersKeepTheirData) {
    const std::string& intact = _intact.at(GetParam());
    const std::size_t step = IsSoak() ? 1 : (intact.size() + 2) / 3;
    for (std::size_t cut = 1; cut < intact.size(); cut += step) {
        SCOPED_TRACE(fmt::format("without its last {} bytes", cut));
        EXPECT_TRUE(StartWith(GetParam(), intact.substr(0, intact.size() - cut)));
    }
    EXPECT_TRUE(StartWith(GetParam(), ""));
}

TEST_P(DamagedSaveTest, RandomBytesLeaveTheGamePlayable) {
    const int rounds = IsSoak() ? 20 : 2;
    RandomStream random(1);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // Every other round spares most bytes, so that wild values get past the first checks.
        const float share = round % 2 == 0 ? 1.0F : 0.1F;
        std::string contents = _intact.at(GetParam());
        for (char& byte : contents) {
            byte = random.Value() <= share ? static_cast<char>(random.Range(0, 256)) : byte;
        }
        StartWith(GetParam(), contents);
        Play("home 60\ntap battle\nuntil match 30");
        WinByTowers();
        Play("home 120");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedSaveTest,
                         testing::Values("saving", "SettingsSave", "preferences", "MoneySave",
                                         "PurchasesSave", "RewardsSave", "SkinSave",
                                         "newSavingLoot", "newSavingLootTime", "newBattlePass"),
                         [](const auto& file) { return std::string(file.param); });

TEST_F(SavesTest, OnAFullDiskPlayGoesOnAndEveryFileStaysAsItWas) {
    const std::string output = PlayOnAFullDisk("home 60\nmatch 2\nhome 300\nmonkey 10\nstate");
    EXPECT_THAT(output, testing::HasSubstr("\"saving\" cannot be saved"));
    EXPECT_THAT(output, testing::EndsWith("\"faults\":0}\n"));
    EXPECT_EQ(ReadFiles(DataFolder()), _intact);
}

TEST_F(SavesTest, ADamagedProgressFileOnAFullDiskDoesNotBringTheTutorialBack) {
    // An unfinished tutorial would clear the other saves.
    WriteFile(DataFolder() + "/saving", "damaged");
    PlayOnAFullDisk("until menu 10");
    Start();
    EXPECT_EQ(State().screen, playtest::GameScreen::Menu);
}

TEST_F(SavesTest, CountsThatWouldOverflowAreDamage) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    SaveController::SaveToFile({.wins = kLargest, .isTutorialDone = true});
    LootSavingController::SaveBatllePassCups(kLargest);
    Start();
    EXPECT_EQ(State().wins, 0);
    EXPECT_EQ(State().cups, 0);
}

/// Kills a process as it makes its `count`th change to the files of a folder.
void KillAtChange(const std::string& command, const std::string& folder, int count) {
    const int changes = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(changes, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE);
    Process process(command);
    while (count > 0 && process.IsRunning()) {
        // Room for one change only.
        std::array<char, sizeof(inotify_event) + 32> change{};
        pollfd waiting{.fd = changes, .events = POLLIN};
        if (poll(&waiting, 1, 100) > 0 && read(changes, change.data(), change.size()) > 0) {
            --count;
        }
    }
    process.Signal(SIGKILL);
    EXPECT_EQ(process.Wait(), -SIGKILL) << process.Output();
    close(changes);
}

TEST_F(SavesTest, KilledWhileItSavesTheGameStartsAgainWithNothingDamaged) {
    const int step = IsSoak() ? 1 : 13;
    for (int change = 2; change < 50; change += step) {
        SCOPED_TRACE(fmt::format("killed at change {}", change));
        ForgetSaves();
        KillAtChange(Playtest("home 600\nmonkey 600"), DataFolder(), change);
        Start();
        EXPECT_FALSE(Logged("is unreadable"));
        Play("autoplay on\nwait 5");
    }
}

}  // namespace
}  // namespace overcoat
