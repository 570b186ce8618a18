/*
 * Takes the menu's three loot box slots through launches, taps and waits, and compares the name of
 * each slot's state along the way. The slot tests start the game with LaunchLater, whose argument
 * is the number of seconds spent away, then hand out boxes and start timers by slot index. What a
 * test expects rests on the launches and steps before it, so their order matters. A plain check of
 * the countdown's text comes last.
 */
#include "progression/loot/loot_container.h"
#include "progression/loot_fixture.h"
#include "progression/saves/loot_saving_controller.h"

namespace overcoat {
namespace {

using SlotsTest = LootFixture;

TEST_F(SlotsTest, OneTimerRunsAtATimeAndAnAdvertOpensAnyBox) {
    LaunchLater();
    ReceiveBoxes(2);
    EXPECT_EQ(State().slots, (Slots{"WaitForTimerStart", "WaitForTimerStart", "EmptySlot"}));
    StartTimer(1);
    // The box arrives while slot 1 is counting, so it goes straight to OpenForADS, like the one
    // that was already waiting.
    ReceiveBoxes(1);
    EXPECT_EQ(State().slots, (Slots{"OpenForADS", "TimerActive", "OpenForADS"}));

    Play("wait 0.5\ntap slot0");
    TakeCards();
    EXPECT_EQ(State().slots, (Slots{"EmptySlot", "TimerActive", "OpenForADS"}));

    Play("tap slot1\nwait 0.6\ntap open-now");
    TakeCards();
    EXPECT_EQ(State().slots, (Slots{"EmptySlot", "EmptySlot", "WaitForTimerStart"}));
    LaunchLater();
    EXPECT_EQ(State().slots, (Slots{"EmptySlot", "EmptySlot", "WaitForTimerStart"}));
}

TEST_F(SlotsTest, TimeAwayCountsAndThePanelOpensTheBoxWhenItsTimerEnds) {
    LaunchLater();
    ReceiveBoxes(2);
    StartTimer(0);
    LaunchLater(100);
    EXPECT_EQ(State().slots, (Slots{"TimerActive", "OpenForADS", "EmptySlot"}));
    EXPECT_NEAR(SecondsLeft(0), 7100, 3);

    // 100 and 7090 seconds away leave about 10 of the 7200, so the panel opens on a running timer
    // and the wait of 14 takes it past the end.
    LaunchLater(7090);
    Play("tap slot0\nwait 0.6\ntap open-box");
    EXPECT_EQ(State().slots[0], "TimerActive");
    Play("wait 14");
    EXPECT_EQ(State().slots, (Slots{"Ready", "WaitForTimerStart", "EmptySlot"}));
    EXPECT_FALSE(CanTap("open-now"));
    Play("tap open-box");
    TakeCards();
    EXPECT_EQ(State().slots[0], "EmptySlot");
    EXPECT_TRUE(CanTap("battle"));
}

TEST_F(SlotsTest, OfflineOnlyAReadyBoxOpens) {
    LaunchLater();
    ReceiveBoxes(2);
    StartTimer(0);
    LaunchLater(8000);
    StartTimer(1);

    Play("online off\nwait 1.5\ntap slot1\nwait 0.5");
    EXPECT_EQ(State().slots, (Slots{"Ready", "WaitForTimerStart", "EmptySlot"}));
    EXPECT_FALSE(CanTap("start-timer"));
    Play("tap slot0");
    TakeCards();

    Play("wait 60\nonline on\nwait 1.5");
    EXPECT_EQ(State().slots, (Slots{"EmptySlot", "TimerActive", "EmptySlot"}));
    // Time offline counts too: the scripted waits add up to 63.5 seconds, and taps and cards take
    // the rest of the 68.
    EXPECT_NEAR(SecondsLeft(1), 7200 - 68, 4);
}

TEST_F(SlotsTest, ABoxIsGrantedAndSavedBeforeItsCardsAreTurned) {
    LaunchLater();
    ReceiveBoxes(1);
    StartTimer(0);
    LaunchLater(8000);
    Play("tap slot0");
    // Read before any card is turned, so the tap alone must have granted these coins.
    const int coins = State().coins;
    EXPECT_GE(coins, 100);

    LaunchLater();
    EXPECT_EQ(State().coins, coins);
    EXPECT_EQ(State().slots[0], "EmptySlot");
    EXPECT_EQ(The<LootContainer>().GetGunByIndex(1).PlayerHaveCards(), 10);
}

TEST_F(SlotsTest, AStoredShortBoxTakesFiveSeconds) {
    LootSavingController::SaveSpecialLootTimerToFile(
        {.state = LootboxSlotState::WaitForTimerStart, .isShortLootBox = true}, 2);
    LaunchLater();
    StartTimer(2);
    Play("wait 5");
    EXPECT_EQ(State().slots[2], "Ready");
}

TEST(CountdownTest, ShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(PersonalLootboxTimer::ConvertFromSecondsToNormalTime(7200), "02 : 00 : 00");
    EXPECT_EQ(PersonalLootboxTimer::ConvertFromSecondsToNormalTime(7100), "01 : 58 : 20");
    EXPECT_EQ(PersonalLootboxTimer::ConvertFromSecondsToNormalTime(65), "00 : 01 : 05");
}

}  // namespace
}  // namespace overcoat
