/*
 * Plays the round from a won match to its box, the box's cards and the next match, and checks
 * coins, slots and panels on the way. The scenes are mostly driven by play scripts, with direct
 * calls where no tap would do. Win must start from the menu and ends at the result, and Next leads
 * from there back to the menu. Coins are read just before the step under test, so that earlier
 * earnings do not count.
 */
#include "characters/player/player.h"
#include "foundation/effects/background_timer.h"
#include "foundation/effects/extend_box.h"
#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"
#include "progression/box/box_container.h"
#include "progression/box/loot_box_animator.h"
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

    // The timer must have run out by this launch, as the slot is then tapped for its cards.
    LaunchLater(7300);
    Play("tap slot0");
    TakeCards();
    // Read after the cards are taken, so the 120 below is what the two upgrades cost together.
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
    // A default damage of 50 must have become 60.
    EXPECT_FLOAT_EQ(The<Player>().GetWeapon().Damage(), 1.2F * baseDamage);
}

TEST_F(BoxLoopTest, WithAllSlotsFullTheBoxIsLetGoOrOpenedForAnAdvert) {
    LaunchLater();
    ReceiveBoxes(3);
    const Slots full = State().slots;

    Win();
    // The box has to be dealt with first: "next" is used only after it is let go or opened.
    EXPECT_FALSE(CanTap("next"));
    int coins = State().coins;
    Play("tap lose-it\nwait 1");
    Next();
    EXPECT_EQ(State().coins, coins);

    Win();
    coins = State().coins;
    // Offline the tap must lead nowhere, even after five seconds, and the offer must still stand
    // when the connection is back.
    Play("online off\nwait 0.1\ntap open-now\nwait 5\nonline on\nwait 0.1");
    EXPECT_EQ(State().screen, playtest::GameScreen::Result);
    Play("tap open-now");
    TakeCards();
    EXPECT_GE(State().coins, coins + 100);
    EXPECT_FALSE(CanTap("open-now"));
    Next();
    // The box was opened on the spot, so it took no slot and the three waiting ones are as before.
    EXPECT_EQ(State().slots, full);
}

TEST_F(BoxLoopTest, AnAdvertWatchedToTheEndPaysItsBoxEvenAfterTheOfferClosed) {
    LaunchLater();
    ReceiveBoxes(3);
    Win();
    const int coins = State().coins;
    Play("tap open-now\nwait 0.5");
    // Closes the offer by a direct call, half a second after the tap that starts the advert.
    The<LootboxDispenser>().OnPanelClose();
    TakeCards();
    EXPECT_GE(State().coins, coins + 100);
}

TEST_F(BoxLoopTest, ClosingABoxShowsEveryPanelThatItHid) {
    LaunchLater();
    SceneObject& panel = The<BoxContainer>().Object().AddChild("Panel");
    // Hidden before it is registered, yet expected to be shown at the end: closing the box
    // activates the panel whatever its state was.
    panel.SetActive(false);
    The<BoxContainer>().HideWhileOpen(panel);
    The<BoxContainer>().OnOpenBoxButtonClick(BoxContainer::kNoSlot, false);
    TakeCards();
    EXPECT_TRUE(panel.IsActive());
    EXPECT_TRUE(CanTap("battle"));
}

TEST_F(BoxLoopTest, TheWallsSwellOutwardAndThePedestalsLightsRunFromEachOpening) {
    LaunchLater();
    ReceiveBoxes(2);
    const auto lightsTime = [] {
        return The<BackgroundTimer>().Object().Get<Renderer>().SharedMaterial()->GetFloat(
            "_MyTime");
    };
    // The second pass shows that the time starts again: left running from the first box, it would
    // be past 1 and fail the check below 0.1.
    for (const int slot : {0, 1}) {
        Play(fmt::format("wait 0.5\ntap slot{}\nwait 0.5\ntap open-now\nuntil box 10", slot));
        EXPECT_LT(lightsTime(), 0.1F) << slot;
        Play("wait 1");
        EXPECT_NEAR(lightsTime(), 1.0F, 0.1F);
        TakeCards();
    }
    // The menu's tins swell too.
    std::vector<const ExtendBox*> walls;
    for (const ExtendBox* box : Scene::FindAll<ExtendBox>()) {
        if (box->Object().IsInside(The<LootBoxAnimator>().Object())) {
            walls.push_back(box);
        }
    }
    for (const ExtendBox* wall : walls) {
        const Material& material = wall->Object().Get<Renderer>().OwnMaterial();
        // The expected values are 21 here and 4 for the direction's w, both reached with the
        // factor 0.8.
        EXPECT_FLOAT_EQ(material.GetFloat("_Strenght"), 5.0F + 20.0F * 0.8F);
        const Vec4 direction = material.GetVector("_Direction");
        EXPECT_FLOAT_EQ(direction.w, 5.0F * 0.8F);
        // Away from the box's middle.
        const Vec3 outward = wall->Object().TransformDirection(direction.Xyz());
        EXPECT_GT(
            Dot(outward, wall->Object().Position() - The<LootBoxAnimator>().Object().Position()),
            0.0F)
            << wall->Object().Name();
    }
    // The loop above would pass with no walls at all, so their number is checked too.
    EXPECT_EQ(walls.size(), 5U);
}

}  // namespace
}  // namespace overcoat
