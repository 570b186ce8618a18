/*
 * Plays whole matches through scripts and checks how each one ends: who wins, what it pays, which
 * arena follows and what a relaunch still finds stored. Most tests start a match, force an ending
 * by the clock, by bursting towers or by leaving, and then pass the result screen to ExpectResult.
 * That helper taps through to the menu and relaunches, so nothing of the match can be examined
 * after it. The remaining tests cover the doubled reward, the settings panel and the key that a
 * pause writes.
 */
#include <gmock/gmock.h>

#include "characters/player/player.h"
#include "match/hud/progress_bar.h"
#include "match/lifecycle/level_controller.h"
#include "match/lifecycle/level_timer.h"
#include "match/result/match_reward.h"
#include "match/settings/game_settings.h"
#include "platform/storage/key_value_store.h"
#include "support/match_fixture.h"

namespace overcoat {
namespace {

using playtest::GameScreen;

class EndingsTest : public MatchFixture {
protected:
    /// The result screen shows, and what it paid is still there after a restart.
    void ExpectResult(bool win) {
        ASSERT_EQ(State().screen, GameScreen::Result);
        // A win is worth 100 and each kill 10, so a loss with two kills pays 20. The kills are
        // read here, before the script leaves the result screen.
        const int coins = (win ? 100 : 0) + 10 * The<Player>().KillsAmount();
        EXPECT_EQ(State().arena, 2);
        Play("wait 1\ntap next\nuntil menu 1");
        // The first pass reads the menu that the match led to, the second what a relaunch loaded
        // back.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(State().coins, coins);
            EXPECT_EQ(State().wins, win ? 1 : 0);
            EXPECT_EQ(State().matches, 2);
            LaunchToMenu();
        }
        EXPECT_EQ(State().arena, 1);
    }

    void EndClockAt(const PerTeam<float>& shares) {
        // The shares are set immediately before the clock ends, so that no scripted play comes
        // between them and the decision.
        The<ProgressBar>().SetFill(shares);
        EndClock();
        Play("wait 0.1");
    }
};

TEST_F(EndingsTest, PaintingMostWinsOnTheClock) {
    StartMatch();
    for (const Team team : kTeams) {
        FreezeBots(team);
    }
    // The 5 and 70 seconds played here leave 15 on the clock, so a match lasts 90. The 18 seconds
    // allowed below cover those 15 and the way to the result screen.
    Play("autoplay on\nwait 5\nautoplay off\nwait 70");
    EXPECT_NEAR(State().clock, 15.0F, 0.1F);
    Play("until result 18");
    ExpectResult(true);
}

TEST_F(EndingsTest, PaintingLessLosesOnTheClock) {
    StartMatch();
    FreezeBots(Team::Team1);
    The<LevelTimer>().SetDuration(10.0F);
    Play("until result 13");
    ExpectResult(false);
}

TEST_F(EndingsTest, ThePlayerLosesATie) {
    StartMatch();
    // Team1 and Team2 tie at 0.4. Only characters of these two, numbered 0 and 1, may remain while
    // the outcome plays.
    EndClockAt({0.4F, 0.4F, 0.2F, 0.0F});
    for (const playtest::CharacterState& character : State().characters) {
        EXPECT_THAT(character.team, testing::AnyOf(0, 1));
    }
    Play("until result 2");
    ExpectResult(false);
}

TEST_F(EndingsTest, BurstingTheLastTowerWins) {
    StartMatch();
    BurstTower(Team::Team2);
    // One burst tower does not end the match: play goes on and the fallen team's share drops to
    // zero.
    Play("wait 5");
    EXPECT_EQ(State().screen, GameScreen::Match);
    EXPECT_EQ(State().shares[1], 0.0F);
    WinByTowers();
    ExpectResult(true);
}

TEST_F(EndingsTest, LosingOnesTowerLosesEvenWhenAnotherBurstsRightAfter) {
    StartMatch();
    BurstTower(Team::Team1);
    // The second burst comes while the first loss is still on its way to the result screen, and
    // must not turn it into a win.
    Play("wait 1");
    BurstTower(Team::Team2);
    Play("until result 10");
    ExpectResult(false);
}

TEST_F(EndingsTest, LeavingGoesStraightToTheMenuAndKeepsTheArena) {
    StartMatch();
    Play("tap settings\nwait 0.5\ntap leave");
    EXPECT_EQ(State().screen, GameScreen::Menu);
    EXPECT_EQ(State().arena, 1);
    EXPECT_EQ(State().coins, 0);
    Play("wait 0.5\ntap battle\nuntil match 30\nwait 2");
    // A match that was left still counts: one started match reads as 2 in ExpectResult, and this
    // second one makes it 3.
    EXPECT_EQ(State().matches, 3);
}

TEST_F(EndingsTest, LeavingIsIgnoredOnceTheOutcomeIsDecided) {
    StartMatch();
    // The panel has to be open before the clock ends, so that its leave button is there to be
    // tapped afterwards.
    Play("tap settings\nwait 0.5");
    EndClockAt({1.0F, 0.0F, 0.0F, 0.0F});
    Play("tap leave\nuntil result 2");
    ExpectResult(true);
}

TEST_F(EndingsTest, TheLastArenaIsFollowedByTheFirstRealOne) {
    // Index 0 is the tutorial, so the arena after the last index is 1, and the loop counter goes
    // up to 2.
    StartMatch(LevelController::Instance()->LevelAmount() - 1);
    WinByTowers();
    EXPECT_EQ(State().arena, 1);
    EXPECT_EQ(LevelController::Instance()->LevelLoop(), 2);
}

TEST_F(EndingsTest, TheDoubleRewardPaysOnce) {
    StartMatch();
    WinByTowers();
    // The win's 100 coins are doubled to 200, with no kills to add to them.
    Play("wait 1\ntap double\nwait 4");
    EXPECT_EQ(State().coins, 200);
    EXPECT_FALSE(CanTap("double"));
    Play("wait 60");
    // A late ad event, sent by hand after the reward was already doubled, must not pay again.
    The<MatchReward>().AdEvent();
    Play("wait 4");
    EXPECT_EQ(State().coins, 200);
}

TEST_F(EndingsTest, OnlyAnOpenPanelStoresItsSliders) {
    // The stored volume must survive a match whose panel was never opened. In the second half the
    // panel is open when the match ends, so the muted volume and the vibration switch are stored.
    GameSettings::SetVolume(0.25F, true);
    StartMatch();
    WinByTowers();
    EXPECT_EQ(GameSettings::Volume(), 0.25F);

    LaunchToMenu();
    StartMatch();
    Play("tap settings\nwait 0.5\ntap mute\ntap vibration");
    WinByTowers();
    LaunchToMenu();
    EXPECT_EQ(GameSettings::Volume(), 0.0F);
    EXPECT_FALSE(GameSettings::IsVibrationEnable());
}

TEST_F(EndingsTest, OnlyAPauseDuringAMatchIsRecorded) {
    Play("pause");
    EXPECT_FALSE(KeyValueStore::HasKey("HasOld"));
    Play("resume");
    StartMatch();
    Play("pause");
    EXPECT_TRUE(KeyValueStore::HasKey("HasOld"));
    // The key lasts only until the next launch has reached the menu.
    LaunchToMenu();
    EXPECT_FALSE(KeyValueStore::HasKey("HasOld"));
}

}  // namespace
}  // namespace overcoat
