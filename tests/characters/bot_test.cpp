/*
 * Puts bots into set situations in a running match and checks how they swim, choose targets and
 * move. The early tests prepare one cause at a time, such as paint, damage or a push, and let time
 * run where the bot needs it to react. The last test plays matches on autoplay, samples the bots
 * through a recorder while play lasts, and judges what was seen over the arenas together.
 */
#include <map>
#include <set>

#include "characters/bot/agent_controller.h"
#include "characters/bot/bot_ai_controller.h"
#include "characters/bot/bot_target.h"
#include "characters/bot/move_point.h"
#include "match/lifecycle/level_controller.h"
#include "match/towers/tower_spawner.h"
#include "platform/core/time.h"
#include "support/character_fixture.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {

namespace {

using BotTest = CharacterFixture;

TEST_F(BotTest, AnInjuredBotHealsInItsOwnPaintAndStaysUnder) {
    Bot& bot = BotOf(Team::Team2);
    PaintFloor(Team::Team2, bot.Position(), 8.0F);
    // Standing in its own paint is not enough: a scratch of 0.5 must leave the bot above ground,
    // while the 100 below sends it under.
    bot.HitCharacterByTurret(0.5F);
    RunFor(0.2F);
    EXPECT_FALSE(bot.IsSwimming());

    bot.HitCharacterByTurret(100.0F);
    RunFor(1.0F);
    // This hit must cost nothing. Full health two lines down holds only if the bot healed during
    // the second before and takes no damage while it is under.
    bot.HitCharacterByTurret(100.0F);
    EXPECT_TRUE(bot.IsSwimming());
    EXPECT_EQ(HealthOf(bot), bot.GetHealth().Health());

    // Paint of another team under a swimming bot must force it up, with its scale back at one.
    PaintFloor(Team::Team1, bot.Position(), 8.0F);
    RunFor(0.2F);
    EXPECT_FALSE(bot.IsSwimming());
    EXPECT_EQ(bot.Object().LocalScale(), Vec3::One());
}

TEST_F(BotTest, ABotThatLeavesUnderThePaintStandsInTheNextIntro) {
    const Ref<Bot> bot = BotOf(Team::Team2);
    PaintFloor(Team::Team2, bot->Position(), 8.0F);
    bot->HitCharacterByTurret(100.0F);
    RunFor(0.5F);
    ASSERT_TRUE(bot->IsSwimming());
    // A bot under the paint is scaled to zero. The match has to end in this state, or the scale
    // check in the next intro would prove nothing.
    ASSERT_EQ(bot->Object().LocalScale(), Vec3{});

    WinByTowers();
    Play("wait 1\ntap next\nuntil menu 10\nmatch 1 Pistol");
    ASSERT_TRUE(PlayUntil(
        [] { return The<LevelController>().CurrentPhase() == LevelController::Phase::Intro; },
        30.0F));
    // The same bot must be in the new roster exactly once. Otherwise the scale below would be read
    // from a bot that takes no part in the intro.
    ASSERT_TRUE(std::ranges::count(Controller().CurrentBots(), bot) == 1);
    EXPECT_EQ(bot->Object().LocalScale(), Vec3::One());
}

TEST_F(BotTest, ThePlayersPushComesBeforeADamagedTowerAndThatBeforeChance) {
    auto& ai = The<BotAiController>();
    auto& own = dynamic_cast<Tower&>(*ai.GetTower(Team::Team1));
    own.TowerHitted(Team::Team2, BotOf(Team::Team2), 50.0F);
    ai.SetPlayerPushTeam(Team::Team3);
    EXPECT_EQ(ai.GetNewTarget(Team::Team1).Get(), ai.GetTower(Team::Team3));
    // Neutral stands for no push, so the choice falls through to the damaged tower, which was hit
    // before the push was set and had to wait behind it.
    ai.SetPlayerPushTeam(Team::Neutral);
    EXPECT_EQ(ai.GetNewTarget(Team::Team1).Get(), &own);
}

TEST_F(BotTest, TheChoiceOfATargetEndsWhenThereIsNothingToChoose) {
    auto& ai = The<BotAiController>();
    ai.ClearAll();
    EXPECT_FALSE(ai.GetNewTarget(Team::Team2));

    SceneObject& points = Scene::Create("Points");
    // A point 900 units out counts as nothing to choose, so the goal must still convert to false.
    ai.AddMovePoint(points.AddChild("Far", {900.0F, 0.0F, 0.0F}).Add<MovePoint>(1.0F));
    EXPECT_FALSE(ai.GetNewTarget(Team::Team2));

    ai.AddMovePoint(points.AddChild("Near", ThePlayer().Position()).Add<MovePoint>(3.0F));
    // The goal may lie anywhere within 3 units of the point, so one draw would prove little.
    for (int draw = 0; draw < 20; ++draw) {
        const MoveGoal goal = ai.GetNewTarget(Team::Team2);
        ASSERT_TRUE(goal);
        EXPECT_LT(Distance(goal.Get()->GetTargetPosition(), ThePlayer().Position()), 3.0F);
    }
}

/// What the bots were seen doing.
struct FightRecord {
    // The spot a bot is measured from, and the time since when it has stayed within 1 unit of it.
    struct Rest {
        Vec3 position;
        float since = 0.0F;
    };

    std::map<const Bot*, Rest> rests;
    float longestRest = 0.0F;
    std::set<Team> killers;
    bool healed = false;
    bool passedFence = false;
    bool jumped = false;

    void Watch(const Bot& bot) {
        // An entry that exists is kept by try_emplace, so the first sighting sets the spot and
        // later calls compare with it.
        Rest& rest = rests.try_emplace(&bot, Rest{bot.Position(), Time::Now()}).first->second;
        // Small moves do not restart the clock. A bot anchored at x = 0 since second 5 that stands
        // at x = 0.8 at second 9 has rested 4 seconds; at x = 1.2 it gets a new anchor and starts
        // from zero. Being dead also restarts it, so waiting to respawn is not counted as being
        // stuck.
        if (!bot.IsAlive() || Distance(bot.Position(), rest.position) > 1.0F) {
            rest = {bot.Position(), Time::Now()};
        }
        longestRest = std::max(longestRest, Time::Now() - rest.since);
        if (bot.KillsAmount() > 0) {
            killers.insert(bot.GetTeam());
        }
        // Swimming serves two ends, and the link tells them apart: on an under-swim link it is a
        // fence crossing, elsewhere it is taken as healing.
        const bool atFence = bot.GetAgent().IsOnUnderSwimLink();
        healed = healed || (bot.IsSwimming() && !atFence);
        passedFence = passedFence || (bot.IsSwimming() && atFence);
        jumped = jumped || bot.GetAgent().IsOnJumpDownLink();
    }
};

using FightTest = MatchFixture;

TEST_F(FightTest, InEveryArenaBotsKillHealCrossLinksAndNeverStandStuck) {
    FightRecord record;
    const int arenas = The<LevelController>().LevelAmount();
    // Arena 0 is left out. The arena's number is also its seed, so a failure can be repeated.
    for (int arena = 1; arena < arenas; ++arena) {
        SCOPED_TRACE(fmt::format("arena {}", arena));
        options.seed = static_cast<std::uint64_t>(arena);
        LaunchToMenu();
        WeaponManager::Debug().useRandomBotWeapon = true;
        StartMatch(arena);
        Play("autoplay on");
        // The keys are pointers to bots and the times belong to the last match, so neither may
        // carry over. The other fields stay, as they gather evidence from all the arenas.
        record.rests.clear();
        const auto& roster = The<CharactersController>();
        const auto& match = The<LevelController>();
        // The result is not checked: a match still in play after 120 seconds is simply left there.
        PlayUntil(
            [&] {
                for (const Ref<Bot>& bot : roster.CurrentBots()) {
                    record.Watch(*bot);
                }
                return match.CurrentPhase() != LevelController::Phase::Play;
            },
            120.0F);
        // The longest rest is not reset between arenas, so after one arena breaks the limit the
        // later ones fail too. The first trace names the arena to look at.
        EXPECT_LT(record.longestRest, 10.0F);
    }
    // These are checked after the loop because no single arena has to show all of them.
    EXPECT_GE(record.killers.size(), 3U);
    EXPECT_TRUE(record.healed);
    EXPECT_TRUE(record.passedFence);
    EXPECT_TRUE(record.jumped);
}

}  // namespace

}  // namespace overcoat
