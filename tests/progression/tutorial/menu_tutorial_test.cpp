/*
 * Follows the hand that leads a new player through the menu after the first win, from the track to
 * a pistol upgrade, and checks that quitting, short cuts and matches on the way all end in a free
 * menu. The saves of a first win are written by hand and the game launched on them; from there the
 * steps are taps on named controls. The last two tests cover the loot box stage, which locks and
 * frees the same buttons.
 */
#include <array>
#include <filesystem>

#include "foundation/save/save_controller.h"
#include "match/settings/level_settings.h"
#include "platform/storage/storage.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer/picking.h"
#include "progression/loot/loot_container.h"
#include "progression/loot_fixture.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/tutorial/main_menu_tutorial.h"

namespace overcoat {
namespace {

// The order matters twice: tests tap these by position, and FollowTheHand takes the first one that
// can be tapped. The name close comes up three times because three panels are closed on the way.
constexpr std::array kWalk{"track",       "reward0", "close", "guns",
                           "gun-upgrade", "upgrade", "close", "close"};

class MenuTutorialTest : public LootFixture {
protected:
    /// As after quitting on the result screen of the first win.
    void LaunchAfterFirstWin() {
        // Storage is finished before its files are removed, and the game restarted before the new
        // saves are written, so that nothing of an earlier round is left among them.
        Storage::Finish();
        for (const auto& file : std::filesystem::directory_iterator(DataFolder())) {
            std::filesystem::remove_all(file.path());
        }
        Restart();
        SaveController::SaveToFile({.level = 1, .isTutorialDone = true});
        // 10 cups are exactly the price of the track's first reward, which the walk collects.
        LootSavingController::SaveBatllePassCups(10);
        Relaunch();
    }

    void Relaunch() {
        LaunchToGameplay();
        Play("wait 1.5");
    }

    static bool IsMenuFree() { return CanTap("battle") && CanTap("shop") && CanTap("track"); }
    static int PistolLevel() { return The<LootContainer>().GetGunByIndex(1).Level(); }

    /// Taps what the hand points at, and opens the box that this may bring.
    void TapStep(const std::string& control) {
        // While the hand leads, the battle button must stay locked, so each step checks this
        // before its tap.
        EXPECT_FALSE(CanTap("battle")) << control;
        Play("tap " + control + "\nwait 0.8");
        // Both controls bring a box whose cards cover the menu until they are taken.
        if (control == "reward0" || control == "claim") {
            TakeCards();
        }
    }

    /// Follows the hand from wherever it is.
    void FollowTheHand() {
        // At most as many taps as the whole walk has, so a hand that leads in circles fails the
        // test instead of hanging it.
        for (std::size_t taps = 0; taps < kWalk.size() && !IsMenuFree(); ++taps) {
            const auto* control = std::ranges::find_if(kWalk, CanTap);
            ASSERT_NE(control, kWalk.end());
            TapStep(*control);
        }
        ASSERT_TRUE(IsMenuFree());
    }
};

TEST_F(MenuTutorialTest, ANewPlayerIsLedFromTheFirstStartToAFreeMenuThroughTheControlsAlone) {
    Launch();
    Play("until tutorial 20\nautoplay on\nuntil result 120\nwait 8\ntap next");
    // The bot may lose, so matches are repeated until a win brings cups, at most eight times.
    for (int matches = 0; matches < 8; ++matches) {
        Play("until result 240\nwait 4\ntap next\nuntil menu 5\nwait 2.5");
        if (State().cups > 0) {
            break;
        }
        Play("tap battle");
    }
    ASSERT_EQ(State().cups, 10);
    for (const char* control : kWalk) {
        TapStep(control);
    }
    EXPECT_EQ(PistolLevel(), 1);
    ASSERT_TRUE(IsMenuFree());
    for (const char* event :
         {"1_hero_way_panel_click", "2_lootbox_open", "3_hero_way_back_button_click", "4_shop_open",
          "5_pistol_info_panel_open", "6_pistol_Upgrade", "7_pistol_info_panel_close",
          "8_gun_shop_close"}) {
        EXPECT_TRUE(Logged(event)) << event;
    }
    // The lifted controls are back in their places, and lead nowhere any more.
    Play("tap track\nwait 0.5\ntap close\nwait 0.5\ntap battle\nuntil match 30");
}

TEST_F(MenuTutorialTest, QuittingAfterAnyTapResumesAndEndsWithTheUpgrade) {
    for (std::size_t taps = 0; taps <= kWalk.size(); ++taps) {
        SCOPED_TRACE(taps);
        LaunchAfterFirstWin();
        // Written as step + 1 < taps because taps - 1 would wrap round at zero, the type being
        // unsigned.
        for (std::size_t step = 0; step + 1 < taps; ++step) {
            TapStep(kWalk.at(step));
        }
        if (taps > 0) {
            // The last tap is played without TapStep's wait, so the game is left right after it,
            // before its effect has had time to play out.
            Play(std::string("tap ") + kWalk.at(taps - 1));
        }
        Relaunch();
        FollowTheHand();
        EXPECT_EQ(PistolLevel(), 1);
    }
}

TEST_F(MenuTutorialTest, TheGoldPlateIsAShortCutToTheSameEnd) {
    LaunchAfterFirstWin();
    TapStep("claim");
    // The track stays shut, with no advert: only its back button is lifted.
    EXPECT_FALSE(Scene::Find("Track")->IsActive());
    EXPECT_FALSE(Logged("hero_way_open"));
    EXPECT_TRUE(CanTap("close"));
    FollowTheHand();
    EXPECT_EQ(PistolLevel(), 1);
}

TEST_F(MenuTutorialTest, AMatchStartedAtAnyStepLeavesTheMenuUsable) {
    // The match starts from the untouched menu, with the track open, with the guns open, and after
    // the upgrade but before the panels are closed.
    for (const std::size_t taps : {0, 1, 4, 6}) {
        SCOPED_TRACE(taps);
        LaunchAfterFirstWin();
        for (std::size_t step = 0; step < taps; ++step) {
            TapStep(kWalk.at(step));
        }
        StartMatch();
        WinByTowers();
        Play("wait 1\ntap next\nwait 3");
        FollowTheHand();
        EXPECT_EQ(PistolLevel(), 1);
    }
}

TEST_F(MenuTutorialTest, TheMatchPanelsBoxStageHookGivesTheButtonsBack) {
    LaunchLater();
    const auto isBattleUsable = [] {
        const auto controls = ui::ReachableControls();
        // The button has to be in the list, as the result is used without a check. A locked button
        // is still listed, and only its usable flag changes.
        return std::ranges::find(controls, "battle", &ui::ReachableControl::name)->usable;
    };
    MainMenuTutorial::GetInstance()->DisableButtonInteraction();
    EXPECT_FALSE(isBattleUsable());
    The<LevelSettings>().LootBoxTutorial();
    EXPECT_TRUE(isBattleUsable());
}

TEST_F(MenuTutorialTest, TheBoxStageLeadsFromTheFirstBoxOrItsOpenPanelToTheTimer) {
    for (const bool isPanelOpen : {false, true}) {
        SCOPED_TRACE(isPanelOpen);
        ForgetSaves();
        LaunchLater();
        ReceiveBoxes(1);
        if (isPanelOpen) {
            Play("tap slot0\nwait 0.5");
        }
        auto& tinted = Scene::Find("battle")->FindAllInChildren<ui::Image>().at(0)->Object();
        // Blackens the button's picture first, so that finding it white later shows that the stage
        // restored the colour.
        tinted.Get<ui::Image>().SetColor(Color::Black());
        // Loading the flags always marks the stage done, so here it is due as no start makes it.
        auto& tutorial = The<MainMenuTutorial>();
        tutorial.TutorialSave().WhenLootboxReceived();
        tutorial.EnableTutorialView();
        Play("wait 0.1");
        EXPECT_TRUE(Scene::Find("BoxStage")->IsActive());
        EXPECT_EQ(tinted.Get<ui::Image>().GetColor(), Color::White());
        EXPECT_FALSE(CanTap("battle"));
        // With the panel closed the slot is the control to tap; with it open the slot is out of
        // reach and the timer button comes next.
        EXPECT_EQ(CanTap("slot0"), !isPanelOpen);
        if (!isPanelOpen) {
            Play("tap slot0\nwait 0.5");
        }
        // The panel cannot be left before the timer is started.
        EXPECT_FALSE(CanTap("close"));
        Play("tap start-timer\nwait 0.5");
        EXPECT_EQ(State().slots.at(0), "TimerActive");
        EXPECT_TRUE(tutorial.TutorialSave().IsDone(MenuStep::IsLootboxTimerStart));
        EXPECT_FALSE(Scene::Find("BoxStage")->IsActive());
        // After the stage the same panel opens and closes as usual.
        Play("tap slot0\nwait 0.5\ntap close\nwait 0.5");
        EXPECT_TRUE(IsMenuFree());
    }
}

}  // namespace
}  // namespace overcoat
