/*
 * Checks the player's stored gun choice, the stats by level, and the random draws of bot guns and
 * bot levels. Choices are tested by launching again over the same key-value store, and draws by
 * collecting many results into a set.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/storage/key_value_store.h"
#include "support/game_fixture.h"
#include "weapons/cards/gun_so.h"
#include "weapons/cards/weapon_manager.h"
#include "weapons/cards/weapon_stats_manager.h"

namespace overcoat {
namespace {

using GunCardTest = GameFixture;

template <class Draw>
auto AllThatComeUp(Draw draw) {
    std::set<decltype(draw())> values;
    // Enough draws to make a miss negligible: of eight equally likely values, a given one stays
    // out with a chance of (7/8)^300, about 4e-18.
    for (int time = 0; time < 300; ++time) {
        values.insert(draw());
    }
    return values;
}

TEST_F(GunCardTest, TheChoiceOutlastsTheRunUnlessItHasNoCard) {
    LaunchToMenu();
    EXPECT_EQ(KeyValueStore::GetInt("WeaponInHand", -1), 0);
    WeaponManager::SetPlayerWeapon(WeaponType::ShotGun);
    LaunchToMenu();
    EXPECT_EQ(WeaponManager::PlayerWeapon(), WeaponType::ShotGun);

    // The Roller is a real gun without a card, while -3 and 99 are no guns at all; each must fall
    // back to the pistol.
    for (const int stored : {static_cast<int>(WeaponType::Roller), -3, 99}) {
        KeyValueStore::SetInt("WeaponInHand", stored);
        LaunchToMenu();
        EXPECT_EQ(WeaponManager::PlayerWeapon(), WeaponType::Pistol);
    }
}

TEST_F(GunCardTest, EachLevelAddsAFifthAndTheRollerHasNoStats) {
    LaunchToMenu();
    const auto& stats = The<WeaponStatsManager>();
    const int base = WeaponManager::CardOf(WeaponType::Bazooka).DefaultDamage();
    // Three levels of a fifth each: 1 + 3 × 0.2 = 1.6 times the card's default.
    EXPECT_FLOAT_EQ(stats.GetPlayerWeaponStats(WeaponType::Bazooka, 3).damage, 1.6F * base);
    EXPECT_THAT([&] { stats.GetBotWeaponStats(WeaponType::Roller); },
                testing::ThrowsMessage<std::exception>("Invalid weapon type: Roller"));
}

TEST_F(GunCardTest, BotsDrawFromMoreGunsAsMatchesGoBy) {
    // The pairs stand on both sides of each step, such as 3 and 4 matches for the second gun, so a
    // step that moves by one match fails.
    const std::vector<std::pair<int, std::size_t>> gunsByMatches{
        {3, 1},  {4, 2},  {6, 2},  {7, 3},  {9, 3},  {10, 4}, {12, 4},
        {13, 5}, {15, 5}, {16, 6}, {19, 6}, {20, 7}, {22, 7}, {23, 8}};
    for (const auto& [matches, guns] : gunsByMatches) {
        const auto draw = [count = matches] { return WeaponManager::GetBotWeapon(count); };
        EXPECT_EQ(AllThatComeUp(draw).size(), guns) << matches;
    }
}

TEST_F(GunCardTest, BotLevelsFollowTheWinRank) {
    const std::vector<std::pair<int, std::set<int>>> levelsByRank{
        {1, {1, 2}},       {2, {1, 2}},        {3, {1, 2, 3}},     {8, {1, 2, 3}},
        {9, {1, 2, 3, 4}}, {11, {2, 3, 4, 5}}, {18, {3, 4, 5, 6}}, {27, {6, 7, 8, 9}}};
    for (const auto& [rank, levels] : levelsByRank) {
        const auto draw = [winRank = rank] { return WeaponStatsManager::DrawBotLevel(winRank); };
        EXPECT_EQ(AllThatComeUp(draw), levels) << rank;
    }
}

}  // namespace
}  // namespace overcoat
