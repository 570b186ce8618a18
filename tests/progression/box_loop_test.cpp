#include "characters/player/player.h"
#include "progression/loot_fixture.h"
#include "weapons/cards/gun_so.h"
#include "weapons/cards/weapon_manager.h"
#include "weapons/weapon.h"

namespace overcoat {
namespace {

class BoxLoopTest : public LootFixture {
protected:
    void Win() {
        Play("tap battle\nuntil match 30");
        WinByTowers();
        Play("wait 2");
    }

    void Next() { Play("tap next\nuntil menu 5\nwait 3"); }
};

TEST_F(BoxLoopTest, AWinBringsABoxWhoseCardsChangeTheNextMatch) {
    LaunchLater();
    Win();
    Next();
    StartTimer(0);
    EXPECT_EQ(State().slots, (Slots{"TimerActive", "EmptySlot", "EmptySlot"}));

    LaunchLater(7300);
    Play("tap slot0");
    TakeCards();
    const int coins = State().coins;
    Play(R"(tap health
            tap guns
            wait 0.8
            tap gun-upgrade
            wait 0.5
            tap upgrade
            tap close
            tap close
            wait 0.8
            tap battle
            until match 30)");
    EXPECT_EQ(State().coins, coins - 120);
    EXPECT_EQ(State().characters[0].health, 240.0F);
    const auto baseDamage = static_cast<float>(WeaponManager::PlayerWeaponStruct().DefaultDamage());
    EXPECT_FLOAT_EQ(The<Player>().GetWeapon().Damage(), 1.2F * baseDamage);
}

TEST_F(BoxLoopTest, WithAllSlotsFullTheBoxIsLetGoOrOpenedForAnAdvert) {
    LaunchLater();
    ReceiveBoxes(3);
    const Slots full = State().slots;

    Win();
    EXPECT_FALSE(CanTap("next"));
    int coins = State().coins;
    Play("tap lose-it\nwait 1");
    Next();
    EXPECT_EQ(State().coins, coins);

    Win();
    coins = State().coins;
    Play("online off\nwait 0.1\ntap open-now\nwait 5\nonline on\nwait 0.1");
    EXPECT_EQ(State().screen, playtest::GameScreen::Result);
    Play("tap open-now");
    TakeCards();
    EXPECT_GE(State().coins, coins + 100);
    EXPECT_FALSE(CanTap("open-now"));
    Next();
    EXPECT_EQ(State().slots, full);
}

}  // namespace
}  // namespace overcoat
