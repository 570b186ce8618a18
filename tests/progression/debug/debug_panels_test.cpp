/*
 * Drives the developer panels by scripted taps and developer keys, and checks their effect on the
 * save, the weapons, the health bar, the clock text and the glass towers. Most tests first call
 * LaunchWithDebug, which restarts the game with a services file that turns the debug setting on.
 * The widgets are then looked up in the new scene, so references are taken after the launch.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "foundation/save/save_controller.h"
#include "foundation/time/net_time.h"
#include "paint/effects/broken_glass.h"
#include "platform/input/input_queue.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "services/adverts/app_lovin_manager.h"
#include "support/match_fixture.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {
namespace {

class DebugPanels : public MatchFixture {
protected:
    void LaunchWithDebug() {
        options.servicesFile = DataFolder() + "/services.json";
        // The temporary stream closes at the end of the statement, so the whole file is on the
        // disk before the launch that follows.
        std::ofstream(options.servicesFile) << R"({"debug": true})";
        LaunchToMenu();
        Play("wait 1");
    }
};

TEST_F(DebugPanels, CheatsNeedTheDebugSetting) {
    // Still the game as the fixture started it, without the debug setting.
    EXPECT_FALSE(CanTap("debug"));
    LaunchWithDebug();
    Play("tap cheat\ntap debug\nwait 0.3\ntap add-money\ntap add-wins\ntap adverts");
    EXPECT_EQ(State().coins, 200);
    EXPECT_EQ(State().wins, 2);
    EXPECT_FALSE(AppLovinManager::Ad()->IsADEnable());
    Play("tap clear-save\ntap close");
    EXPECT_FALSE(SaveController::IsSaveExist());

    const auto& menu = Scene::Find("MenuCanvas")->Get<ui::CanvasGroup>();
    Play("tap hide-ui");
    EXPECT_EQ(menu.Alpha(), 0.0F);
    // The button must still take a tap while the menu canvas has an alpha of 0, or the menu could
    // not be brought back.
    Play("tap hide-ui");
    EXPECT_EQ(menu.Alpha(), 1.0F);
}

TEST_F(DebugPanels, GunsCanBeForcedAndTheBotsTwoSwitchesAreNeverBothOn) {
    LaunchWithDebug();
    // The script turns on bots-all and then bots-one; the second must switch the first off. The
    // last tap below checks the other direction.
    Play(
        "tap debug\nwait 0.3\ntap player-gun\ntap option3\ntap bot-gun\ntap option2\ntap "
        "bots-all\ntap bots-one");
    EXPECT_EQ(WeaponManager::PlayerWeapon(), WeaponType::Bazooka);
    EXPECT_EQ(WeaponManager::GetBotWeapon(0), WeaponType::SniperRifle);
    EXPECT_FALSE(WeaponManager::Debug().useRandomBotWeapon);
    Play("tap bots-all");
    EXPECT_TRUE(WeaponManager::Debug().useRandomBotWeapon);
    EXPECT_FALSE(WeaponManager::Debug().useBotDebugWeapon);
}

TEST_F(DebugPanels, SpaceHitsTheTrailingHealthBarAndAFillsIt) {
    LaunchWithDebug();
    // The last image of the bar jumps to the new value, while the one at index 1 follows later.
    const ui::Image& fast = *Scene::Find("HealthBar")->FindAllInChildren<ui::Image>().back();
    const ui::Image& trail = *Scene::Find("HealthBar")->FindAllInChildren<ui::Image>().at(1);
    InputQueue::Press(DeveloperKey::Space);
    Play("wait 0.4");
    // One press takes 0.15 off a full bar. After 0.4 seconds the trail is still at 1, and by 1
    // second it has come down to 0.85.
    EXPECT_EQ(fast.FillAmount(), 0.85F);
    EXPECT_EQ(trail.FillAmount(), 1.0F) << "the trail waits";
    Play("wait 0.6");
    EXPECT_EQ(trail.FillAmount(), 0.85F);

    InputQueue::Press(DeveloperKey::A);
    Play("wait 0.1");
    EXPECT_EQ(fast.FillAmount(), 1.0F);
    EXPECT_EQ(trail.FillAmount(), 1.0F);
}

TEST_F(DebugPanels, TheMenuShowsTheDateOfThePlayTimeRulesWheneverItIsOpen) {
    LaunchWithDebug();
    auto& date = The<NetTime>().Object().Get<ui::Text>();
    for (int opening = 0; opening < 2; ++opening) {
        // Emptied before each opening, so that the second round can't pass on the text left by the
        // first.
        date.SetText("");
        Play("tap debug\nwait 0.6");
        // Without a date host, the device's clock.
        EXPECT_THAT(date.GetText(), testing::StartsWith("2030-01-01 12:00:")) << opening;
        Play("tap close\nwait 0.6");
    }
}

TEST_F(DebugPanels, TheShatterShortcutBreaksTheTowersGlassForAWhile) {
    LaunchWithDebug();
    StartMatch();
    std::vector<BrokenGlass*> towers;
    // The search also returns glass that isn't live, which is skipped.
    for (BrokenGlass* glass : Scene::FindAll<BrokenGlass>()) {
        if (glass->IsLive()) {
            towers.push_back(glass);
        }
    }
    // An assertion that ends the test, since the loops below would pass without checking anything
    // if the list were empty.
    ASSERT_EQ(towers.size(), 3U);
    const auto isShown = [](const BrokenGlass* glass) {
        return glass->Object().FindAllInChildren<MeshRenderer>().at(0)->IsEnabled();
    };
    Play("tap shatter\nwait 0.5");
    for (const BrokenGlass* glass : towers) {
        EXPECT_TRUE(glass->IsBroken());
        EXPECT_TRUE(isShown(glass));
    }
    // Half a second has passed since the tap, so the glass is whole and hidden again at the latest
    // 5.5 seconds after it.
    Play("wait 5");
    for (const BrokenGlass* glass : towers) {
        EXPECT_FALSE(glass->IsBroken());
        EXPECT_FALSE(isShown(glass));
    }
}

}  // namespace
}  // namespace overcoat
