/*
 * Checks what a launch sets up before the first match: the render quality, the arenas prepared
 * behind the menu, the recovery from damaged saves and the developer keys. Each test changes the
 * options, the storage or the input first and then launches or plays, because the launch is what
 * reads most of them. Two tests end by starting a match, which shows that the prepared or
 * recovered state can really be played.
 */
#include <gmock/gmock.h>

#include "match/lifecycle/level_controller.h"
#include "match/settings/game_settings.h"
#include "match/settings/level_settings.h"
#include "paint/level.h"
#include "paint/surfaces/platform_zones.h"
#include "platform/input/input_queue.h"
#include "platform/render/render_settings.h"
#include "platform/storage/storage.h"
#include "progression/wallet/wallet.h"
#include "support/match_fixture.h"

namespace overcoat {
namespace {

using playtest::GameScreen;

class StartUpTest : public MatchFixture {};

TEST_F(StartUpTest, TheDevicesMemoryChoosesTheQuality) {
    for (const auto& [megabytes, quality] :
         {std::pair{2099, QualityLevel::Low}, {2100, QualityLevel::Medium}}) {
        // The option must be set before the launch that reads it. The limit itself belongs to the
        // better quality: 2099 gives Low, 2100 gives Medium.
        options.memoryMegabytes = megabytes;
        LaunchToMenu();
        EXPECT_EQ(RenderSettings::Current().quality, quality) << megabytes;
    }
}

TEST_F(StartUpTest, TheMenuBuildsEveryArenaAndProbesItsFloorsAheadOfItsMatch) {
    const std::vector<Level*> levels = Scene::FindAll<Level>();
    // Building has one second from here and probing the floors three in all, both without leaving
    // the menu.
    Play("wait 1");
    for (std::size_t arena = 1; arena < levels.size(); ++arena) {
        EXPECT_TRUE(levels[arena]->IsBuilt()) << arena;
    }
    EXPECT_FALSE(levels[0]->IsBuilt());  // The tutorial is behind this player.
    Play("wait 2");
    for (std::size_t arena = 1; arena < levels.size(); ++arena) {
        for (const PlatformZones* floor :
             levels[arena]->Object().FindAllInChildren<PlatformZones>()) {
            EXPECT_TRUE(floor->IsPrepared()) << arena;
        }
    }
    Play("tap battle\nuntil match 30");
}

TEST_F(StartUpTest, DamagedSavesNeitherStopTheStartNorCostTheOthers) {
    The<Wallet>().AddMoney(70);
    GameSettings::SetName("Pat", true);
    for (const char* file : {"saving", "SettingsSave", "newSavingLoot", "newSavingLootTime",
                             "newBattlePass", "PurchasesSave", "RewardsSave", "SkinSave"}) {
        // None of these texts can be read back as a save. The coins are expected to survive, while
        // the name falls back from "Pat" to its default.
        Storage::WriteText(file, "?");
    }
    LaunchToGameplay();
    Play("wait 2");
    EXPECT_EQ(State().screen, GameScreen::Menu);
    EXPECT_EQ(State().coins, 70);
    EXPECT_EQ(GameSettings::Name(), "玩家");
    Play("tap battle\nuntil match 30");
}

TEST_F(StartUpTest, TheDevelopersKeysReachThePanelOnlyDuringPlay) {
    const auto isOpenAfter = [this](DeveloperKey key) {
        // The short wait gives the game frames in which to take the key from the queue. The calls
        // depend on each other: the last one closes the panel that the one before it opened.
        InputQueue::Press(key);
        Play("wait 0.1");
        return The<LevelSettings>().IsOpened();
    };
    Input::EnableDeveloperKeys(true);
    EXPECT_FALSE(isOpenAfter(DeveloperKey::O));
    StartMatch();
    EXPECT_TRUE(isOpenAfter(DeveloperKey::O));
    EXPECT_FALSE(isOpenAfter(DeveloperKey::C));
}

}  // namespace
}  // namespace overcoat
