/*
 * Follows a match from screen to screen and checks what can be seen: opponents arriving in the
 * search, the intro's camera, the countdown, the skulls of a streak and the result. The helpers
 * look below a component of the scene and count only what is live, because hidden elements stay in
 * the hierarchy. Times are set directly on the timer and shares on the progress bar, so that each
 * expected text or picture follows from known numbers. Several tests play more than one match,
 * since leftovers of the last one are part of what they look for.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "characters/bot/bot.h"
#include "characters/feedback/combo.h"
#include "characters/roster/characters_controller.h"
#include "match/cameras/camera_follow.h"
#include "match/hud/progress_bar.h"
#include "match/lifecycle/level_timer.h"
#include "match/overlays/skull_appear.h"
#include "match/result/win_controller.h"
#include "match/search/prepare_icon.h"
#include "platform/render/render_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/match_fixture.h"

namespace overcoat {
namespace {

using playtest::GameScreen;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class MatchScreensTest : public MatchFixture {
protected:
    template <class T>
    static int CountLive(const std::vector<T*>& components) {
        return static_cast<int>(std::ranges::count_if(components, &T::IsLive));
    }

    /// The texts that can be seen below the scene's `T`.
    template <class T>
    static std::vector<std::string> TextsOf() {
        std::vector<std::string> texts;
        for (const ui::Text* text : The<T>().Object().template FindAllInChildren<ui::Text>()) {
            // A text can be live and yet shrunk to nothing, so its scale is checked as well.
            if (text->IsLive() && text->Object().LocalScale().x > 0.0F) {
                texts.push_back(text->GetText());
            }
        }
        return texts;
    }
};

TEST_F(MatchScreensTest, OpponentsConnectOneByOneAndTheIntroEndsBehindThePlayer) {
    // One arena of each layout in turn, so that each also follows another.
    for (const int arena : {1, 2, 3}) {
        Play(fmt::format("match {}", arena));
        // The scene is searched anew at each call, because the number of live icons changes as
        // opponents connect.
        const auto waiting = [] { return CountLive(Scene::FindAll<PrepareIcon>()); };
        for (auto left = std::ssize(The<CharactersController>().CurrentBots()); left > 0; --left) {
            // With three bots the count must read 3, 2 and 1 in turn, each opponent arriving
            // within two seconds. A count that dropped by two at once would fail here on the next
            // pass.
            ASSERT_EQ(waiting(), left) << arena;
            ASSERT_TRUE(PlayUntil([&] { return waiting() < left; }, 2.0F));
        }
        EXPECT_EQ(State().screen, GameScreen::Search);

        Play("until intro 3\nuntil match 15");
        const CameraFollow& follow = The<CameraFollow>();
        // By the start of play the intro must have handed the camera over to following the player,
        // and the shadow distance must be back at its default.
        EXPECT_LT(Distance(follow.Object().Position(), follow.GetCameraFollowPosition()), 0.5F);
        EXPECT_EQ(RenderSettings::Current().shadowDistance, follow.DefaultShadowDistance());
        Play("tap settings\nwait 0.5\ntap leave\nuntil menu 1");
    }
}

TEST_F(MatchScreensTest, TheLastSecondsAreCountedDownAndNoNumberOutlastsItsMatch) {
    StartMatch();
    // Fractions of a second are cut off: 125 less 0.5 is 124.5 and shows as 2:04.
    The<LevelTimer>().SetDuration(125.0F);
    Play("wait 0.5");
    EXPECT_THAT(TextsOf<ProgressBar>(), ElementsAre("2:04"));
    The<LevelTimer>().SetDuration(11.0F);
    Play("wait 0.5");
    EXPECT_THAT(TextsOf<ProgressBar>(), ElementsAre("0:10"));
    // 10.5 less 1 is 9.5. From here on the big number joins the clock's text, so two texts are
    // expected.
    Play("wait 1");
    EXPECT_THAT(TextsOf<ProgressBar>(), UnorderedElementsAre("0:09", "9"));
    // The clock runs on behind the open settings panel, down to 8.5.
    Play("tap settings\nwait 1");
    EXPECT_THAT(TextsOf<ProgressBar>(), UnorderedElementsAre("0:08", "8"));

    // Left while the next number is still arriving.
    Play("wait 0.55\ntap leave\nuntil menu 1");
    StartMatch();
    Play("wait 1");
    // Only the clock's own text may show in the new match. A second one would be the number left
    // over from the last.
    EXPECT_THAT(TextsOf<ProgressBar>(), testing::SizeIs(1));
}

TEST_F(MatchScreensTest, AStreakGrowsToFiveSkullsAndThenRaisesTheirGrade) {
    StartMatch();
    SkullAppear& skulls = The<SkullAppear>();
    const auto images = skulls.Object().FindAllInChildren<ui::Image>();
    // The first skull's sprite is remembered before any streak, as the mark of the plain grade.
    const ui::SpriteRef plain = images[0]->GetSprite();
    std::vector<int> counts;
    std::vector<bool> raised;
    for (const int killNumber : {0, 1, 2, 3, 4, 5, 6, 0}) {
        skulls.Show(killNumber);
        counts.push_back(static_cast<int>(std::ranges::count_if(
            images, [](const ui::Image* image) { return image->Object().IsActive(); })));
        raised.push_back(images[0]->GetSprite() != plain);
    }
    // Kill number 0 shows two skulls, and each further one adds a skull until 3 shows all five.
    // From 4 on the count stays and the sprite changes instead. The closing 0 shows that both go
    // back.
    EXPECT_THAT(counts, ElementsAre(2, 3, 4, 5, 5, 5, 5, 2));
    EXPECT_THAT(raised, ElementsAre(false, false, false, false, true, true, true, false));
}

TEST_F(MatchScreensTest, AStreaksBannerKnocksTheSkullsAsideAndTheyComeBack) {
    StartMatch();
    // The second kill in a row is what brings up the banner. The skull watched is the second
    // image, which rests at (0, 55).
    The<Combo>().Kill();
    The<Combo>().Kill();
    const SceneObject& upper =
        The<SkullAppear>().Object().FindAllInChildren<ui::Image>().at(1)->Object();
    // This moment falls inside the knock, when the skull is more than 20 units to the side. A
    // second later it must be back at rest.
    Play("wait 0.45");
    EXPECT_GT(upper.LocalPosition().x, 20.0F);
    Play("wait 1");
    EXPECT_NEAR(upper.LocalPosition().x, 0.0F, 0.01F);
    EXPECT_NEAR(upper.LocalPosition().y, 55.0F, 0.01F);
}

TEST_F(MatchScreensTest, TheResultShowsThePlayersTeamAndCrownsOnlyAWinner) {
    for (const bool win : {false, true}) {
        StartMatch();
        std::vector<std::string> names;
        for (const Ref<Character>& member : The<CharactersController>().GetPlayerTeam()) {
            // The screen shows names in escaped form, so the expected ones are escaped in the same
            // way.
            names.push_back(ui::Text::Escape(member->PlayerInfo().playerName));
        }
        // Against the 0.4 of Team2, 0.6 wins for the player and 0.1 loses.
        The<ProgressBar>().SetFill({win ? 0.6F : 0.1F, 0.4F, 0.0F, 0.0F});
        EndClock();
        Play("until result 3\nwait 1");
        EXPECT_THAT(TextsOf<WinController>(), IsSupersetOf(names));
        EXPECT_THAT(TextsOf<WinController>(),
                    Contains(fmt::format("胜利奖励:  <sprite index= 0>{}", win ? 100 : 0)));
        const auto images = The<WinController>().Object().FindAllInChildren<ui::Image>();
        const auto isCrown = [](const ui::Image* image) {
            // The crown is recognised by its sprite, and a hidden one does not count.
            return image->IsLive() && image->GetSprite() == ui::LoadSprite("icons/crown");
        };
        EXPECT_EQ(std::ranges::count_if(images, isCrown), win ? 1 : 0);
        Play("tap next\nuntil menu 1");
    }
}

}  // namespace
}  // namespace overcoat
