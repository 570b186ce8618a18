/*
 * Plays whole bot matches, then drives single bot AIs by hand to check when they fire and aim. The
 * match tests share `PlayOut`, which polls the game state until the match screen gives way to the
 * result. The AI tests call the state changes themselves and step frames between them, so their
 * time limits count from those calls.
 */
#include <set>

#include "match/lifecycle/level_controller.h"
#include "support/character_fixture.h"
#include "weapons/ai/charge_ai.h"
#include "weapons/ai/weapon_ai.h"
#include "weapons/cards/weapon_manager.h"
#include "weapons/charge_weapon.h"
#include "weapons/weapon.h"

namespace overcoat {
namespace {

constexpr int kFourTeamArena = 3;

class BotMatchTest : public MatchFixture {
protected:
    /// Plays to the result screen, and returns the kills made by the last second of play.
    int PlayOut() {
        // Summed afresh at each poll, so the value returned is the last sum taken while the match
        // screen still showed, and 0 if it never did.
        int kills = 0;
        Play("autoplay on");
        while (State().screen == playtest::GameScreen::Match) {
            kills = 0;
            for (const playtest::CharacterState& character : State().characters) {
                kills += character.kills;
            }
            Play("wait 1");
        }
        Play("until result 10");
        return kills;
    }
};

TEST_F(BotMatchTest, LateMatchesBringAllEightGunsAndEndWithoutAFault) {
    std::set<std::string> guns;
    // Stops as soon as eight guns have been seen; otherwise it tries seeds 1 to 6, one launch
    // each.
    for (int match = 0; match < 6 && guns.size() < 8; ++match) {
        options.seed = 1 + match;
        LaunchToMenu();
        The<LevelController>().SetLevelCount(23);
        StartMatch(kFourTeamArena);
        for (const playtest::CharacterState& character : State().characters) {
            guns.insert(character.gun);
        }
        EXPECT_GT(PlayOut(), 0);
    }
    EXPECT_EQ(guns.size(), 8U);
}

class OneGunMatchTest : public BotMatchTest, public testing::WithParamInterface<WeaponType> {};

TEST_P(OneGunMatchTest, TwelveCharactersCarryItToTheEnd) {
    // Has to be in place before `StartMatch`; the same gun goes there by name, so all twelve
    // characters can be counted by one name.
    WeaponManager::Debug() = {.debugBotWeapon = GetParam(), .useBotDebugWeapon = true};
    const std::string gun(NameOf(GetParam()));
    StartMatch(kFourTeamArena, gun);
    EXPECT_EQ(std::ranges::count(State().characters, gun, &playtest::CharacterState::gun), 12);
    EXPECT_GT(PlayOut(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pooled, OneGunMatchTest,
                         testing::Values(WeaponType::AutomaticRifle, WeaponType::MachineGun,
                                         WeaponType::ShotGun, WeaponType::Bloblobber,
                                         WeaponType::GrenadeGun, WeaponType::Bazooka),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

using HoldFireTest = CharacterFixture;

TEST_F(HoldFireTest, FireOutlastsAFightUntilTheNextStateStopsIt) {
    const Weapon& pistol = BotOf(Team::Team2).GetWeapon();
    WeaponAI& ai = pistol.GetWeaponAI();
    ai.BotSpawned();
    ai.BotStartFight();
    Play("wait 12");
    ai.BotStopFight();
    EXPECT_TRUE(pistol.IsShooting());

    ai.BotStartRun();
    // The old fire must last beyond 1.9 s of running, stop within the next 11.2 s, and start again
    // within 3.1 s of that.
    EXPECT_FALSE(PlayUntil([&] { return !pistol.IsShooting(); }, 1.9F));
    EXPECT_TRUE(PlayUntil([&] { return !pistol.IsShooting(); }, 11.2F));
    EXPECT_TRUE(PlayUntil([&] { return pistol.IsShooting(); }, 3.1F));

    ai.BotStartHeal();
    EXPECT_FALSE(PlayUntil([&] { return pistol.IsShooting(); }, 4));
}

/// Counts the frames in which it aims.
class CountingChargeAI final : public ChargeAI {
public:
    using ChargeAI::ChargeAI;
    int aims = 0;

private:
    // Replaces the base aim instead of extending it, so an aim changes nothing but the count.
    void Aim() override { ++aims; }
};

using ChargeAITest = CharacterFixture;

TEST_F(ChargeAITest, ARunningBotAimsFromTheFrameItsWaitEndsAndAFightingOneAFrameLater) {
    Bot& bot = BotOf(Team::Team2);
    bot.SetWeapon(WeaponType::SniperRifle);
    bot.SetTeam(bot.GetTeam());
    auto& rifle = dynamic_cast<ChargeWeapon&>(bot.GetWeapon());
    for (const bool isFight : {false, true}) {
        SCOPED_TRACE(isFight);
        CountingChargeAI ai(bot, rifle);
        isFight ? ai.BotStartFight() : ai.BotStartRun();
        while (!rifle.IsShooting()) {
            RunFrames(1);
            ai.UpdateAI();
        }
        EXPECT_EQ(ai.aims, isFight ? 0 : 1);
        // Ends the shooting before the second round. A rifle still shooting would skip the loop
        // above, and the fight case would then pass with zero aims without testing anything.
        rifle.StopAim();
    }
}

}  // namespace
}  // namespace overcoat
