/*
 * Checks the reward track: its table of levels, the cups that fill it, the rewards it grants and
 * the bars that mirror it in the menu and on the result screen. Most tests store a total of cups,
 * launch so that the track is rebuilt from it, then add cups or tap rewards and compare the stored
 * total with the track's level and the cups inside the current item. Items are indexed from zero,
 * and the endless item stands after the regular ones. Launching again in a test shows what was
 * really saved.
 */
#include <gmock/gmock.h>

#include "foundation/save/save_controller.h"
#include "match/lifecycle/level_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "progression/loot/loot_container.h"
#include "progression/loot_fixture.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/track/battle_pass.h"
#include "progression/track/intake/level_finish_battle_pass.h"
#include "progression/track/intake/little_battle_pass.h"
#include "progression/track/view/item_view.h"

namespace overcoat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEndless = TrackPlan::kLevelCount;
// The running total at the end of item 84, the last regular one, as the table below has it.
constexpr int kRegularCups = 6930;

class TrackTest : public LootFixture {
protected:
    // The first launch brings up the game whose saves are written; the second makes the track
    // start from them.
    void LaunchWithCups(int cups) {
        LaunchToMenu();
        SaveController::SaveToFile({.level = 1, .isTutorialDone = true});
        LootSavingController::SaveBatllePassCups(cups);
        LaunchToMenu();
    }

    static BattlePass& Track() { return The<BattlePass>(); }
    static EndlessBattlePassItem& Endless() {
        // Casting to a reference throws if the item at this index is of another type, so a wrong
        // index cannot go unnoticed.
        return dynamic_cast<EndlessBattlePassItem&>(Track().Item(kEndless));
    }
    static int CardsOf(int gun) {
        return The<LootContainer>().GetGunByIndex(gun).PlayerHaveCards();
    }

    static std::vector<int> Ready() {
        std::vector<int> levels;
        // The bound is inclusive, so the endless item is looked at as well.
        for (int level = 0; level <= kEndless; ++level) {
            if (Track().Item(level).revards->IsReadyToGet()) {
                levels.push_back(level);
            }
        }
        return levels;
    }
};

TEST_F(TrackTest, CupsLeaguesAndRewardsFollowTheTable) {
    LaunchToMenu();
    // Numbers count from one. The second column is an item's own price and the third the running
    // total, so item 5 costs 20 and ends at 40 + 20 = 60.
    const struct {
        int number;
        int cups;
        int total;
        const char* league;
        const char* caption;
    } rows[] = {
        {1, 10, 10, "", "宝箱"},
        {2, 10, 20, "", "150 金币"},
        {3, 10, 30, "", "5 生命卡"},
        {4, 10, 40, "I", "自动步枪"},
        {5, 20, 60, "I", "300 金币"},
        {7, 20, 100, "I", "15 自选卡牌"},
        {8, 20, 120, "II", "10 生命卡"},
        {12, 40, 220, "III", "8 自选卡牌"},
        {16, 40, 380, "I", "榴弹枪"},
        {28, 60, 960, "I", "泡泡炮"},
        {36, 80, 1460, "III", "8 自选卡牌"},
        {48, 110, 2450, "III", "10 生命卡"},
        {49, 100, 2550, "III", "宝箱"},
        {60, 130, 3700, "III", "8 自选卡牌"},
        {72, 150, 5190, "III", "10 生命卡"},
        {84, 180, 6930, "III", "8 自选卡牌"},
        {85, 280, 7210, "III", "宝箱"},
    };
    for (const auto& row : rows) {
        const BattlePassItem& item = Track().Item(row.number - 1);
        SCOPED_TRACE(row.number);
        EXPECT_EQ(item.CupToOpen(), row.cups);
        EXPECT_EQ(item.CupFinish(), row.total);
        EXPECT_EQ(item.LeagueLabel().name, row.league);
        EXPECT_EQ(item.Caption(), row.caption);
    }
}

TEST_F(TrackTest, AStartRebuildsTheTrackFromTheStoredTotal) {
    const struct {
        int total;
        int level;
        int inside;
        // Items end at 10, 20, 30, 40 and 60, so a total of 45 gives level 4 with 5 inside. The
        // 860 cups beyond 6930 hold 280 three times over, yet count as one reward ready.
        int endlessReady;
    } cases[] = {{0, 0, 0, 0}, {9, 0, 9, 0}, {45, 4, 5, 0}, {6930, 84, 0, 0}, {7790, 84, 860, 1}};
    for (const auto& [total, level, inside, endlessReady] : cases) {
        LaunchWithCups(total);
        SCOPED_TRACE(total);
        EXPECT_EQ(Track().Level(), level);
        EXPECT_EQ(Track().CurrentItem().CupInto(), inside);
        EXPECT_EQ(Endless().CountToOpen(), endlessReady);
        EXPECT_EQ(static_cast<int>(Ready().size()), level + endlessReady);
        EXPECT_EQ(CanTap("claim"), level > 0);
    }
}

TEST_F(TrackTest, CupsArePouredExactlyOnceWheneverBattleIsPressed) {
    // Before the burst, in flight, in the first fill, in the second, and when all is over.
    for (const char* wait : {"0", "0.9", "1.5", "1.9", "4"}) {
        LaunchWithCups(55);
        // 55 + 30 = 85 passes the ends at 60 and 80, which makes level 6 with 5 cups inside. Cups
        // lost or poured twice by the early tap would change these numbers.
        Track().AddCoin(30);
        Play(std::string("wait ") + wait + "\ntap battle\nwait 3");
        SCOPED_TRACE(wait);
        EXPECT_EQ(State().cups, 85);
        EXPECT_EQ(Track().Level(), 6);
        EXPECT_EQ(Track().CurrentItem().CupInto(), 5);
        EXPECT_THAT(Ready(), ElementsAre(0, 1, 2, 3, 4, 5));
    }
}

TEST_F(TrackTest, ACupKeepsItsTrailFromItsStopUntilItIsGone) {
    LaunchWithCups(0);
    Track().AddCoin(30);
    const SceneObject& cup = Scene::Find("Cups")->Child(0);
    // The cup icon of the menu's track panel, where the cups fly.
    const SceneObject& target = Scene::Find("track")->Descendant("Icon");
    ASSERT_TRUE(PlayUntil(
        [&] { return cup.IsActive() && (cup.Position() - target.Position()).Length() < 1e-3F; },
        3));
    Play("wait 0.05");
    ASSERT_TRUE(cup.IsActive());
    EXPECT_TRUE(cup.Descendant("Trail").IsActive());
}

TEST_F(TrackTest, UntilTheFirstMatchIsDoneTheBarFillsButCompletesNothing) {
    LaunchWithCups(45);
    SceneObject& track = Track().Object();
    // The flag is changed while the track is off, so that the track is switched on with the
    // tutorial not done.
    track.SetActive(false);
    The<LevelController>().SetTutorialDone(false);
    track.SetActive(true);
    Track().AddCoin(30);
    Play("wait 4");
    // The total of 75 is stored although it passes the item's end at 60, while the level stays at
    // 4.
    EXPECT_EQ(State().cups, 75);
    EXPECT_EQ(Track().Level(), 4);
    EXPECT_THAT(Ready(), ElementsAre(0, 1, 2, 3));
}

TEST_F(TrackTest, ALossTakesOnlyCupsThatHaveEarnedNothingYet) {
    // A loss stops at the last end reached: 45 - 12 would be 33 but stays at 40, while 58 - 12 =
    // 46 is still above it. In the endless item the floor moves up by 280, to 7210.
    for (const auto& [before, after] : {std::pair{45, 40}, {58, 46}, {6935, 6930}, {7215, 7210}}) {
        LaunchWithCups(before);
        Track().AddCoin(-12);
        Play("wait 1");
        EXPECT_EQ(State().cups, after);
        EXPECT_EQ(Track().CurrentItem().CupStart() + Track().CurrentItem().CupInto(), after);
    }
}

TEST_F(TrackTest, AWinsCupsAreStoredWithTheResultAndPouredWithTheMenu) {
    LaunchWithCups(45);
    StartMatch();
    WinByTowers();
    // The win's 10 cups are stored while the result is still on screen; the menu then only shows
    // them and must not add them again.
    EXPECT_EQ(State().cups, 55);
    Play("wait 1\ntap next\nwait 3");
    EXPECT_EQ(State().cups, 55);
    EXPECT_EQ(Track().CurrentItem().CupInto(), 15);
}

TEST_F(TrackTest, EachKindOfRewardIsGrantedOnceAndKeptAcrossARestart) {
    LaunchWithCups(40);
    // reward1 is tapped a second time after it was accepted, and must not pay its 150 coins again.
    Play(
        "tap track\nwait 0.3\ntap reward1\nwait 0.6\ntap accept\ntap reward1\ntap reward2\nwait "
        "0.6\ntap accept");
    EXPECT_EQ(State().coins, 150);
    EXPECT_EQ(The<LootContainer>().GetHealth().PlayerHaveCards(), 5);
    Play("tap close\nwait 0.5\ntap claim\nwait 0.6\ntap accept\nwait 0.5\ntap claim");
    TakeCards();
    EXPECT_FALSE(CanTap("claim"));

    const int coins = State().coins;
    LaunchToMenu();
    EXPECT_THAT(Ready(), IsEmpty());
    EXPECT_EQ(State().coins, coins);
    EXPECT_EQ(CardsOf(5), 10);
    EXPECT_EQ(CardsOf(1), 10);
    EXPECT_TRUE(The<LootContainer>().GetGunByIndex(5).IsAvaliableInShop());
}

TEST_F(TrackTest, AChoiceOfCardsCountsOnlyOnceItIsConfirmed) {
    // 100 cups finish items 0 to 6, and claim takes the latest, which is the choice of 15 cards.
    LaunchWithCups(100);
    Play("tap claim\nwait 0.3\ntap pick1");
    // Leaving with a card picked but not confirmed must grant nothing and keep the reward ready.
    LaunchToMenu();
    Play("tap claim\nwait 0.3\ntap accept");
    EXPECT_EQ(CardsOf(1), 0);
    EXPECT_FALSE(CanTap("pick0"));
    Play("tap pick1\nwait 0.6\ntap accept\nwait 0.6\ntap accept");
    EXPECT_EQ(CardsOf(1), 15);

    // The next parcel keeps the last choice, which can be confirmed at once.
    Track().AddCoin(120);
    Play("wait 5\ntap claim\nwait 0.3\ntap accept");
    LaunchToMenu();
    EXPECT_EQ(CardsOf(1), 23);
    EXPECT_THAT(Ready(), ElementsAre(0, 1, 2, 3, 4, 5, 7, 8, 9, 10));
}

TEST_F(TrackTest, TheEndlessRewardSpendsItsCupsAndComesAgain) {
    LaunchWithCups(kRegularCups + 280);
    Track().AddCoin(290);
    Play("wait 3\ntap track\nwait 0.5\ntap focus\nwait 0.5");
    EXPECT_FALSE(CanTap("focus"));
    // 280 + 290 = 570 cups lie in the endless item. The first reward leaves 290, enough for
    // another, and the second leaves 10.
    for (const int left : {290, 10}) {
        Play("tap reward84");
        TakeCards();
        EXPECT_EQ(State().cups, kRegularCups + left);
        EXPECT_EQ(Endless().revards->IsReadyToGet(), left > 280);
    }
    // With nothing more to open, the menu's bar falls back to the last item before the endless one.
    ASSERT_EQ(Endless().CountToOpen(), 0);
    const BattlePassItem& last = Track().Item(kEndless - 1);
    EXPECT_EQ(The<LittleBattlePass>().ActiveBattlePassItem(), &last);
    const SceneObject& plate = The<LittleBattlePass>().GoldPanelButton().Object();
    EXPECT_EQ(plate.Descendant("Item").Get<ui::Image>().GetSprite(), last.Revard().sprite);
    LaunchToMenu();
    EXPECT_EQ(Endless().CupInto(), 10);
    EXPECT_EQ(Endless().ShownCups(), kRegularCups + 290);
    // The endless item is not stored as opened, since its reward can be earned again.
    EXPECT_FALSE(LootSavingController::SaveBattlePassStruct().IsOpened(kEndless));
}

TEST_F(TrackTest, TheResultsBarShowsItsRewardAndTickOnlyOnceItHasFilled) {
    // With 5 cups stored, the win's 10 pass the first item's end at 10, so the bar fills and the
    // tick appears.
    LaunchWithCups(5);
    StartMatch();
    WinByTowers();
    auto& bar = The<LevelFinishBattlePass>();
    // The tick sits on the reward's picture.
    const SceneObject& tick = bar.Object().Descendant("Picture").Descendant("Icon");
    Play("wait 0.3");
    ASSERT_TRUE(tick.IsActive());

    // The same item again, which these cups do not fill.
    bar.CupToAdd(0);
    // The tick from the first filling stays for a moment after the new cups are set, and is gone
    // by 0.25 seconds.
    Play("wait 0.1");
    EXPECT_TRUE(tick.IsActive());
    Play("wait 0.15");
    EXPECT_FALSE(tick.IsActive());
}

}  // namespace
}  // namespace overcoat
