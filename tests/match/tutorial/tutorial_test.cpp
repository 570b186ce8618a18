/*
 * Plays the tutorial from its start and checks its steps, signs and barriers, and what happens
 * when the player dies, strays or quits. Autoplay carries the player to the step under test, and
 * the test then takes over with moves, placements or direct calls. The course runs toward smaller
 * x: the player begins beyond 50, meets the fence near 10 and the water further on. Progress is
 * stored only by finishing and leaving the result screen, so a relaunch before that starts the
 * whole course again.
 */
#include "characters/player/player.h"
#include "characters/roster/characters_controller.h"
#include "match/towers/tower_spawner.h"
#include "match/tutorial/hint.h"
#include "match/tutorial/tutorial_controller.h"
#include "match/tutorial/tutorial_ui.h"
#include "platform/math/random.h"
#include "platform/ui/rect_transform.h"
#include "support/game_fixture.h"

namespace overcoat {
namespace {

using Step = TutorialController::Step;
using playtest::GameScreen;

class TutorialTest : public GameFixture {
protected:
    void SetUp() override { StartGame(); }

    void StartGame() {
        // Also used in the middle of a test, where it stands for quitting and starting the game
        // again.
        Launch();
        Play("until tutorial 20");
    }

    /// Lets autoplay play up to the beginning of a step.
    void PlayTo(Step step) {
        const auto& tutorial = The<TutorialController>();
        Play("autoplay on");
        ASSERT_TRUE(PlayUntil([&] { return tutorial.CurrentStep() == step; }, 40));
        // Autoplay stops as soon as the step begins, so that it does not go on to complete it.
        Play("autoplay off");
    }

    static Player& ThePlayer() { return The<CharactersController>().GetPlayer(); }

    /// One letter for each of the five signs that shows, in the order of the course.
    static std::string SignsShown() {
        std::string shown;
        const std::vector<Hint*> signs = Scene::FindAll<Hint>();
        for (std::size_t i = 0; i < signs.size(); ++i) {
            // Hidden signs stay in the scene at a scale of zero. The third sign alone gives "c",
            // and the third and fifth together give "ce".
            if (signs[i]->Object().LocalScale().x > 0.0F) {
                shown += static_cast<char>('a' + i);
            }
        }
        return shown;
    }
};

TEST_F(TutorialTest, EachStepShowsItsSignAndTheFirstRealMatchFollowsWithoutTheMenu) {
    EXPECT_EQ(SignsShown(), "");
    // LiftBridge is passed on the way to FillTower and has no sign in this list.
    const std::vector<std::pair<Step, std::string>> steps{{Step::Run, "a"},
                                                          {Step::Fight, "b"},
                                                          {Step::Swim, "c"},
                                                          {Step::FillTurret, "d"},
                                                          {Step::FillTower, "e"}};
    for (const auto& [step, sign] : steps) {
        PlayTo(step);
        Play("wait 1");
        EXPECT_EQ(SignsShown(), sign);
    }
    Play("autoplay on\nuntil result 40\nautoplay off");
    ASSERT_TRUE(PlayUntil([] { return CanTap("next"); }, 15));
    Play("tap next\nuntil search 2\nuntil match 30");
    EXPECT_EQ(State().arena, 1);
    EXPECT_EQ(State().wins, 1);

    // With the tutorial finished, the next launch goes to the menu.
    Launch();
    Play("until menu 20");
}

TEST_F(TutorialTest, TheFenceAndTheWaterHoldUntilTheirStepsAreDone) {
    // Eight seconds of walking and diving against the fence must not bring the player past 10.2.
    Play("move 0.15 1\ndive on\nwait 8");
    EXPECT_GT(ThePlayer().Position().x, 10.2F);
    Play("move 0 0\ndive off");
    // Put back on the open course before the fence, from where autoplay can carry on.
    ThePlayer().Object().SetPosition({30, 5, -4});

    PlayTo(Step::FillTurret);
    // Set down before the water, which the bridge does not yet cross in this step. Walking on for
    // 1.5 seconds must stop short of -35.
    ThePlayer().Object().SetPosition({-30, 5, -4});
    Play("move 0 1\nwait 1.5");
    EXPECT_GT(ThePlayer().Position().x, -35);
}

TEST_F(TutorialTest, NoWanderingLeavesTheCourse) {
    PlayTo(Step::FillTower);
    RandomStream random;
    for (int leg = 0; leg < 150; ++leg) {
        // Every fifth leg, after 2.5 seconds of wandering, starts again from the same place, so
        // the walks stay around the end of the course.
        if (leg % 5 == 0) {
            ThePlayer().Object().SetPosition({-40, 5, -4});
        }
        const Vec2 way = random.InsideUnitCircle().Normalized();
        Play(fmt::format("move {:.2f} {:.2f}\nwait 0.5", way.x, way.y));
        // The player is set down at a height of 5, so falling below 4.4 means having left the
        // ground.
        ASSERT_GT(ThePlayer().Position().y, 4.4F) << ThePlayer().Position().x;
    }
}

TEST_F(TutorialTest, AKilledPlayerComesBackAndCanFinish) {
    PlayTo(Step::FillTurret);
    ThePlayer().HitCharacterByTurret(1000);
    // Half a second after the hit the player is still dead. At two seconds the player is back, and
    // beyond 50, at the beginning of the course.
    Play("wait 0.5");
    EXPECT_FALSE(ThePlayer().IsAlive());
    Play("wait 1.5");
    EXPECT_TRUE(ThePlayer().IsAlive());
    EXPECT_GT(ThePlayer().Position().x, 50);
    Play("autoplay on\nuntil result 60");
}

TEST_F(TutorialTest, ATowerThatBurstsEarlyEndsItAfterTwoSeconds) {
    PlayTo(Step::FillTurret);
    // The hit is far beyond any tower's health and comes while the turret's step is still running.
    The<TowerSpawner>().CurentTowers().at(0)->TowerHitted(Team::Team1, ThePlayer(), 1e6F);
    Play("wait 2.5");
    EXPECT_EQ(State().screen, GameScreen::Tutorial);
    // The result appears between 2.5 and 3 seconds after the burst.
    Play("until result 0.5");
}

TEST_F(TutorialTest, AStepThatADeathOvertakesStillRunsToItsEnd) {
    PlayTo(Step::Swim);
    // Reported by hand while the player is still to swim. The course moves on to FillTower, yet
    // the swimming sign stays beside the new one until that step has been done.
    The<TutorialController>().BotKilled();
    Play("wait 1.5");
    EXPECT_EQ(The<TutorialController>().CurrentStep(), Step::FillTower);
    EXPECT_EQ(SignsShown(), "ce");

    Play("autoplay on");
    ASSERT_TRUE(
        PlayUntil([] { return ThePlayer().Position().x < 7.0F && !ThePlayer().IsSwimming(); }, 20));
    Play("autoplay off\nwait 1");
    EXPECT_EQ(SignsShown(), "de");

    // A death after the bridge is up ends the turret's step and the bridge's again.
    The<TutorialController>().BotKilled();
    Play("wait 0.5");
    EXPECT_EQ(SignsShown(), "e");
    EXPECT_EQ(The<TutorialController>().CurrentStep(), Step::FillTower);
}

TEST_F(TutorialTest, QuittingAtAnyStepBeginsItAgain) {
    for (const Step step : {Step::Run, Step::Fight, Step::Swim, Step::FillTurret, Step::LiftBridge,
                            Step::FillTower}) {
        PlayTo(step);
        // Each round relaunches, so the next step is reached from the start again.
        StartGame();
        EXPECT_EQ(The<TutorialController>().CurrentStep(), Step::Run);
    }
    // Reaching the result is not enough: without tapping on, the relaunch finds the tutorial again
    // and no win stored.
    Play("autoplay on\nuntil result 60");
    StartGame();
    EXPECT_EQ(State().wins, 0);
}

TEST_F(TutorialTest, TheOverlaysFingerDrawsAFigureOfEight) {
    The<TutorialUI>().ShowMove();
    const auto& finger = The<TutorialUI>().Object().Descendant("Finger").Get<ui::RectTransform>();
    float left = 0.0F;
    float right = 0.0F;
    // Both extremes start from the middle, and 200 frames are enough for the finger to reach each
    // side, 120 units out.
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        left = std::min(left, finger.AnchoredPosition().x);
        right = std::max(right, finger.AnchoredPosition().x);
    }
    EXPECT_NEAR(left, -120, 1);
    EXPECT_NEAR(right, 120, 1);
}

}  // namespace
}  // namespace overcoat
