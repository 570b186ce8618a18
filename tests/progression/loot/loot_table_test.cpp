/*
 * Checks the numbers behind the loot: how rolls are shared among ranks, what upgrades cost, what
 * survives a restart, and what the boxes contain. Every LootTableTest builds the real table in a
 * scene, with the pistol as gun 1 and the bazooka as gun 2. Loot is compared by address, because
 * the table hands out references to its own objects. Draws mark loot as used, and that mark steers
 * later draws.
 */
#include "scenes/loot/loot_table.h"

#include <gmock/gmock.h>

#include <map>

#include "platform/scene/scene.h"
#include "progression/box/box_contents.h"
#include "progression/loot/loot_container.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class LootTableTest : public RuntimeFixture {
protected:
    static LootContainer& Build() { return BuildLootTable(Scene::Create("Root")); }
};

TEST(RarityScaleTest, SharesTheRollsOutLowestRankFirst) {
    struct Case {
        std::vector<int> ranks;
        std::map<int, int> rollsByRank;
    };
    // Each row adds up to 100 rolls. In the first, both items of rank 5 share 25 rolls. In the
    // second, 58 + 25 + 16 = 99, and the roll left over gives 0, which is none of the ranks.
    const Case cases[] = {
        {{5, 2, 5}, {{2, 75}, {5, 25}}},
        {{3, 1, 2}, {{0, 1}, {1, 58}, {2, 25}, {3, 16}}},
        {{1, 2, 3, 4}, {{1, 47}, {2, 22}, {3, 19}, {4, 12}}},
    };
    for (const Case& test : cases) {
        const RarityScale scale(test.ranks);
        std::map<int, int> rolls;
        for (int roll = 0; roll < RarityScale::kRolls; ++roll) {
            ++rolls[scale.FindRarnessByDropChance(roll)];
        }
        EXPECT_EQ(rolls, test.rollsByRank);
    }
    // Two equal ranks with no other are refused.
    EXPECT_THROW(RarityScale({1, 1}), std::invalid_argument);
}

TEST_F(LootTableTest, UpgradesTakeMoreCardsAsTheLevelRises) {
    const LootContainer& table = Build();
    const auto pricesOf = [](MultiplyLootSO& loot, int upgrades) {
        std::vector<int> prices;
        // Far more than the upgrades take together, 70 for the pistol and 180 for health, so no
        // upgrade fails for want of cards.
        loot.AddCards(1000);
        for (int i = 0; i < upgrades; ++i) {
            const int before = loot.PlayerHaveCards();
            loot.Upgrade();
            prices.push_back(before - loot.PlayerHaveCards());
        }
        return prices;
    };
    EXPECT_EQ(pricesOf(table.GetGunByIndex(1), 4), (std::vector{10, 10, 20, 30}));
    EXPECT_EQ(pricesOf(table.GetHealth(), 11),
              (std::vector{10, 10, 10, 10, 10, 20, 20, 20, 20, 20, 30}));

    MultiplyLootSO& bazooka = table.GetGunByIndex(2);
    // One card short: Upgrade must leave the level as it is.
    bazooka.AddCards(bazooka.NeedToOpenItem() - 1);
    bazooka.Upgrade();
    EXPECT_EQ(bazooka.Level(), 0);
    // The pistol still holds 930 cards and health 820, yet the count is 1 and not 2.
    EXPECT_EQ(table.CountOfUpgrade(), 1);
}

TEST_F(LootTableTest, RecordsOutlastARestartAndAResetLeavesOnlyThePistol) {
    {
        const LootContainer& table = Build();
        MultiplyLootSO& bazooka = table.GetGunByIndex(2);
        bazooka.OpenLoot();
        bazooka.AddCards(bazooka.NeedToOpenItem() + 3);
        bazooka.Upgrade();
    }
    Restart();
    LootContainer& table = Build();
    // A freshly built table knows nothing of the records until LoadLoot. Nothing above saved them
    // explicitly, so the changes store themselves.
    table.LoadLoot();
    const MultiplyLootSO& bazooka = table.GetGunByIndex(2);
    EXPECT_EQ(bazooka.Level(), 1);
    EXPECT_EQ(bazooka.PlayerHaveCards(), 3);
    EXPECT_TRUE(bazooka.IsNewLoot());
    EXPECT_TRUE(bazooka.IsCanOpen());

    table.ResetLoot();
    table.LoadLoot();
    for (int index = 0; index < table.LootLenght(); ++index) {
        const MultiplyLootSO& gun = table.GetGunByIndex(index);
        EXPECT_EQ(gun.IsAvaliableInShop(), index == 1);
        EXPECT_EQ(gun.MarkAsUsedCount(), index == 1 ? 1 : 0);
        EXPECT_EQ(gun.Level() + gun.PlayerHaveCards(), 0);
    }
}

TEST_F(LootTableTest, TheDrawRepeatsNoGunUntilAllAreTaken) {
    const LootContainer& table = Build();
    for (int draw = 0; draw < table.LootLenght(); ++draw) {
        MultiplyLootSO& gun = table.GetRandomGun();
        ASSERT_TRUE(gun.IsCanOpen());
        // Takes the gun out of the next draws. After LootLenght() rounds none is left, and the
        // draw falls back to gun 0.
        gun.OpenLoot();
    }
    EXPECT_EQ(&table.GetRandomGun(), &table.GetGunByIndex(0));
}

TEST_F(LootTableTest, TheFirstBoxesFollowAFixedOrder) {
    struct Case {
        int count;
        bool isTutorialBox;
        int gun;
        std::pair<int, int> gunCards;
        std::pair<int, int> healthCards;
    };
    // Equal bounds mean an exact amount. The tutorial flag turns box 5 from gun 0 with 8 to 11
    // cards into the pistol with exactly 10.
    const Case cases[] = {
        {1, false, 1, {10, 10}, {10, 10}}, {2, false, 2, {8, 11}, {10, 10}},
        {3, false, 2, {8, 11}, {4, 5}},    {5, false, 0, {8, 11}, {4, 5}},
        {5, true, 1, {10, 10}, {4, 5}},    {6, false, 3, {8, 11}, {4, 5}},
        {9, false, 7, {8, 11}, {4, 5}},
    };
    // All cases share one table without unmarking anything, so the fixed order gives gun 2 for box
    // 3 although box 2 has just dealt it.
    const LootContainer& table = Build();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.count);
        const std::vector<DealtLoot> cards = DrawBoxContents(table, test.count, test.isTutorialBox);
        EXPECT_EQ(cards[0].loot.Get(), &table.GetMoney());
        EXPECT_THAT(cards[0].amount, AllOf(Ge(100), Le(149)));
        EXPECT_EQ(cards[1].loot.Get(), &table.GetGunByIndex(test.gun));
        EXPECT_THAT(cards[1].amount, AllOf(Ge(test.gunCards.first), Le(test.gunCards.second)));
        EXPECT_EQ(cards[2].loot.Get(), &table.GetHealth());
        EXPECT_THAT(cards[2].amount,
                    AllOf(Ge(test.healthCards.first), Le(test.healthCards.second)));
    }
}

TEST_F(LootTableTest, HalfOfTheLaterBoxesHoldASecondDifferentGun) {
    const LootContainer& table = Build();
    int secondGuns = 0;
    for (int box = 0; box < 400; ++box) {
        const std::vector<DealtLoot> cards = DrawBoxContents(table, 10, false);
        ASSERT_NE(cards[1].loot.Get(), cards[2].loot.Get());
        // The third card is either a second gun or health.
        secondGuns += cards[2].loot.Get() != &table.GetHealth() ? 1 : 0;
        for (const DealtLoot& card : cards) {
            // Without this the guns would soon all be taken, and the later boxes would no longer
            // draw freely.
            card.loot->UnMarkAsUsed();
        }
    }
    // With even odds the standard deviation over 400 boxes is 10, so 40 allows four of them and
    // chance failures stay rare.
    EXPECT_NEAR(secondGuns, 200, 40);
}

}  // namespace
}  // namespace overcoat
