/*
 * Checks the rules around damage, death, return and elimination, and the displays that go with
 * them: countdown, crown, combo banner and death effects. The player belongs to Team1 and the bots
 * fill the three teams. Tests on waiting let time run to just before a limit and then just past
 * it, so their durations add up from the moment of death. Others remove whole teams, also while
 * someone is waiting to return or when a team is already gone.
 */
#include <gmock/gmock.h>

#include <set>

#include "characters/feedback/combo.h"
#include "characters/feedback/death_particles_pool.h"
#include "characters/feedback/respawn_counter.h"
#include "characters/feedback/respawn_field.h"
#include "characters/look/character_skin.h"
#include "characters/roster/charcter_stats_manager.h"
#include "characters/roster/player_win_rank.h"
#include "characters/swimming/bot_swimmer.h"
#include "foundation/math/custom_extentions.h"
#include "match/lifecycle/level_timer.h"
#include "match/overlays/counter_num.h"
#include "match/settings/level_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/character_fixture.h"
#include "weapons/weapon.h"

namespace overcoat {

namespace {

using RosterTest = CharacterFixture;

TEST_F(RosterTest, ThePlayersTeamTakesAThirdFromCharactersButAllFromTurrets) {
    Bot& mate = BotOf(Team::Team1);
    Bot& enemy = BotOf(Team::Team2);
    // The player's team takes 30 / 3 = 10 from a character, while an enemy takes the full 30. The
    // turret's hit on the player is not reduced.
    mate.HitCharacterByCharacter(30.0F, enemy);
    enemy.HitCharacterByCharacter(30.0F, mate);
    ThePlayer().HitCharacterByTurret(30.0F);
    EXPECT_EQ(HealthOf(mate), mate.GetHealth().Health() - 10.0F);
    EXPECT_EQ(HealthOf(enemy), enemy.GetHealth().Health() - 30.0F);
    EXPECT_EQ(HealthOf(ThePlayer()), ThePlayer().GetHealth().Health() - 30.0F);
}

TEST_F(RosterTest, TheLastPointOfHealthIsDeathAndTheLastHitTakesTheCredit) {
    Bot& enemy = BotOf(Team::Team2);
    // This leaves 1.5 points, and the bot lives. The turret's 0.6 then leaves 0.9, and anything
    // that low is death, not only zero.
    enemy.HitCharacterByCharacter(HealthOf(enemy) - 1.5F, ThePlayer());
    RunFrames(1);
    EXPECT_TRUE(enemy.IsAlive());

    enemy.HitCharacterByTurret(0.6F);
    RunFrames(1);
    EXPECT_FALSE(enemy.IsAlive());
    // The player did nearly all the damage, but the turret struck last, so no kill is counted.
    EXPECT_EQ(Controller().KillsCount(), 0);
    EXPECT_TRUE(enemy.GetSwimmer().CanSwim()) << "It leaves a pool of its paint";
}

TEST_F(RosterTest, OnlyAnEnemyKilledAtHomeWaitsLong) {
    Bot& atHome = BotOf(Team::Team2);
    Bot& away = BotOf(Team::Team2, 1);
    Bot& mate = BotOf(Team::Team1);
    // Standing where the player is, this enemy dies far from its home, which is what shortens its
    // wait.
    away.Object().SetPosition(ThePlayer().Position());
    for (Bot* bot : {&atHome, &away, &mate}) {
        Kill(*bot, BotOf(Team::Team3));
    }
    RunFor(2.8F);
    EXPECT_FALSE(away.IsAlive() || mate.IsAlive());
    // The short wait ends between 2.8 and 3.2 seconds after death.
    RunFor(0.4F);
    EXPECT_TRUE(away.IsAlive() && mate.IsAlive());
    // The bot at home has not moved, so it marks the place: the other one returns there and not
    // where it fell.
    EXPECT_LT(Distance(away.Position(), atHome.Position()), 10.0F);
    // 2.8 + 0.4 + 6.5 = 9.7 seconds is still too early for the long wait; half a second more,
    // 10.2, is enough.
    RunFor(6.5F);
    EXPECT_FALSE(atHome.IsAlive());
    RunFor(0.5F);
    EXPECT_TRUE(atHome.IsAlive());
}

TEST_F(RosterTest, ThePlayerComesBackAfterTheCountdownUnlessTheClockIsLow) {
    Kill(ThePlayer(), BotOf(Team::Team2));
    // The player's return falls between 8.8 and 9.2 seconds after death, with full health.
    RunFor(8.8F);
    EXPECT_TRUE(The<RespawnField>().IsRespawning());
    RunFor(0.4F);
    EXPECT_TRUE(ThePlayer().IsAlive());
    EXPECT_EQ(HealthOf(ThePlayer()), ThePlayer().GetHealth().Health());

    // With only 5.5 seconds on the clock the countdown must not start at all, though the death is
    // still counted.
    The<LevelTimer>().SetDuration(5.5F);
    The<LevelTimer>().StartTimer();
    Kill(ThePlayer(), BotOf(Team::Team2));
    RunFor(2.0F);
    EXPECT_FALSE(The<RespawnField>().IsRespawning());
    EXPECT_EQ(Controller().DeathCount(), 2);
}

TEST_F(RosterTest, ThoseWhoWaitWhenTheirTeamIsOutNeverComeBack) {
    Bot& enemy = BotOf(Team::Team2);
    Kill(enemy, ThePlayer());
    Controller().DestroyTeamCharacters(Team::Team2);
    // Eleven seconds is longer than the longest wait, so a return that was still pending would
    // have happened by now.
    RunFor(11.0F);
    EXPECT_FALSE(enemy.Object().IsActive());

    Kill(ThePlayer(), BotOf(Team::Team3));
    // The two seconds let the player's countdown get under way, so that removing the team has
    // something to stop.
    RunFor(2.0F);
    Controller().DestroyTeamCharactersExclude(Team::Team3);
    // The second call finds the teams already gone and must change nothing.
    Controller().DestroyTeamCharactersExclude(Team::Team3);
    EXPECT_FALSE(The<RespawnField>().IsRespawning());
    RunFor(9.0F);
    EXPECT_FALSE(ThePlayer().Object().IsActive());
}

TEST_F(RosterTest, ALastTeamThatIsNotThePlayersIsNoWin) {
    const int wins = State().wins;
    // Removing these two leaves Team3 as the last one standing, so the match reaches its result
    // without adding a win.
    Controller().DestroyTeamCharacters(Team::Team1);
    Controller().DestroyTeamCharacters(Team::Team2);
    Play("until result 10");
    EXPECT_EQ(State().wins, wins);
}

TEST_F(RosterTest, ThePlayerCanBeRemovedTwice) {
    Controller().DestroyTeamCharactersExclude(Team::Team2);
    // The first call already took the player's team out along with Team3, so this one removes the
    // player again. The match after it shows that the player comes back whole, with the weapon on.
    Controller().DestroyTeamCharacters(Team::Team1);
    Play("until result 10\nwait 8\ntap next\nuntil menu 20");
    StartMatch();
    EXPECT_TRUE(ThePlayer().IsAlive() && ThePlayer().GetWeapon().IsActivated());
}

TEST_F(RosterTest, TheLongCountdownWaitsForItsAdvertAndEndsWhenTheAppComesBack) {
    auto& counter = The<RespawnCounter>();
    The<RespawnField>().StartRespawn();
    int done = 0;
    counter.SetOnCountDone([&] { ++done; });
    counter.StartLargeCounter();
    // Even 20 seconds do not finish the long countdown, because no advert has been shown yet.
    Play("wait 20");
    EXPECT_EQ(done, 0);

    counter.ShowAd(The<LevelSettings>());
    // The first return to the app ends the countdown. The second must not report again, which is
    // why the count is exactly 1.
    Play("pause\nresume\nwait 0.1\npause\nresume\nwait 0.1");
    EXPECT_EQ(done, 1);
}

TEST_F(RosterTest, TheCountdownReportsWhileItsLastDigitShowsAndThenHidesBoth) {
    auto& counter = The<RespawnCounter>();
    const auto digitsShown = [&] {
        return std::ranges::count_if(
            counter.Object().FindAllInChildren<CounterNum>(),
            [](const CounterNum* num) { return num->Object().IsActive(); });
    };
    The<RespawnField>().StartRespawn();
    std::vector<long> shownAtReport;
    // The digits are counted inside the callback, because by the time Play returns they are hidden
    // and the order could no longer be seen.
    counter.SetOnCountDone([&] { shownAtReport.push_back(digitsShown()); });
    counter.StartSmallCounter();
    Play("wait 9");
    // One matcher stands for one report, so a second report would fail as well.
    EXPECT_THAT(shownAtReport, testing::ElementsAre(testing::Gt(0)));
    EXPECT_EQ(digitsShown(), 0);
}

TEST_F(RosterTest, TheCrownGoesToTheSoleLeaderAndOnWhenItsTeamIsOut) {
    const auto isCrowned = [](const Character& character) {
        return character.Object().Descendant("Crown").IsActive();
    };
    Bot& rival = BotOf(Team::Team2);
    Kill(BotOf(Team::Team3, 0), ThePlayer());
    // This makes it one kill each. A tie leaves the crown where it is, with the player, and the
    // rival's next kill, 2 to 1, moves it.
    Kill(BotOf(Team::Team3, 1), rival);
    EXPECT_TRUE(isCrowned(ThePlayer()) && !isCrowned(rival));
    Kill(BotOf(Team::Team3, 2), rival);
    EXPECT_TRUE(!isCrowned(ThePlayer()) && isCrowned(rival));
    // With the leader's team out, the crown passes to the best of those left.
    Controller().DestroyTeamCharacters(Team::Team2);
    EXPECT_TRUE(isCrowned(ThePlayer()));
}

TEST_F(RosterTest, TheComboBannerCountsQuickKillsFromTheSecond) {
    const SceneObject& banner = The<Combo>().Object();
    const auto shown = [&]() -> std::string {
        const auto& count = banner.Descendant("Count").Get<ui::Text>();
        // A banner that has faded out may still hold its old text, so it counts as empty when its
        // alpha is zero.
        return banner.Get<ui::CanvasGroup>().Alpha() > 0.0F ? count.GetText() : "";
    };
    int victim = 0;
    // A single kill shows nothing, and from the fifth on the text stays the same. The six victims
    // are bots 0 to 2 of Team2 and then bots 0 to 2 of Team3, so nobody has to die twice.
    for (const char* expected : {"", "双", "三", "四", "超神!", "超神!"}) {
        Kill(BotOf(victim < 3 ? Team::Team2 : Team::Team3, victim % 3), ThePlayer());
        EXPECT_EQ(shown(), expected);
        ++victim;
    }
    RunFor(6.0F);
    for (const char* shrunk : {"Count", "Kill", "Splash1", "Splash2"}) {
        EXPECT_EQ(banner.Descendant(shrunk).LocalScale(), Vec3{}) << shrunk;
    }
    // After six seconds the run is over, so this kill is a first one again and brings up no
    // banner.
    The<Combo>().Kill();
    EXPECT_EQ(shown(), "");
}

TEST_F(RosterTest, DeathEffectsBeyondThePoolAreSkippedAndAllComeBack) {
    auto& pool = The<DeathParticlesPool>();
    const auto onShow = [&] {
        const auto& effects = pool.Object().Children();
        return std::count_if(effects.begin(), effects.end(), std::mem_fn(&SceneObject::IsActive));
    };
    for (int burst = 0; burst < 100; ++burst) {
        pool.PlayParticle({}, Team::Team2);
    }
    // After the bursts every effect in the pool is in use, and 1.5 seconds later all of them must
    // be inactive again.
    EXPECT_EQ(onShow(), pool.Object().ChildCount());
    RunFor(1.5F);
    EXPECT_EQ(onShow(), 0);
}

TEST_F(RosterTest, BotHealthSpreadsAroundTheWinRank) {
    The<PlayerWinRank>().SetWinRank(15);
    const auto& stats = The<CharcterStatsManager>();
    std::set<float> drawn;
    // If the four levels are equally likely, the chance that 100 draws miss one is about 4 *
    // 0.75^100, roughly one in a trillion. Comparing whole sets also catches a health value from
    // any other level.
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(stats.GetCharacterStats(false).health);
    }
    EXPECT_EQ(drawn, (std::set{stats.GetHealthOfLevel(1), stats.GetHealthOfLevel(2),
                               stats.GetHealthOfLevel(3), stats.GetHealthOfLevel(4)}));
}

TEST_F(RosterTest, OneBodyAndAtMostOneHatAreWorn) {
    const auto isWorn = [](const char* skin) {
        return ThePlayer().Object().Descendant(skin).IsActive();
    };
    ThePlayer().GetSkin().SetSkin({.bodySkinID = 3, .headSkinID = 104});
    EXPECT_TRUE(isWorn("Skin3") && isWorn("Skin104") && !isWorn("Skin0"));
    // Default settings mean body 0 and no hat, so both earlier choices have to be taken off.
    ThePlayer().GetSkin().SetSkin({});
    EXPECT_TRUE(isWorn("Skin0") && !isWorn("Skin3") && !isWorn("Skin104"));
    // An id with no matching body skin is refused with an exception.
    EXPECT_THROW(ThePlayer().GetSkin().SetBodySkin(77), std::out_of_range);
}

}  // namespace

}  // namespace overcoat
