/*
 * Plays card upgrades through the menu: cards and coins are put straight into the loot table and
 * wallet, scripted taps do the rest, and the results are read from records and from the texts on
 * screen. LootFixture starts nothing in SetUp, so each test calls LaunchLater before it reaches
 * for a scene object. A second LaunchLater restarts the game at the same date, which shows what
 * was stored. Waits in the scripts let panels move before the next tap or reading.
 */
#include "platform/ui/text.h"
#include "progression/cards/card_grid.h"
#include "progression/cards/gun_upgrade_view.h"
#include "progression/cards/health_view.h"
#include "progression/cards/loot_info_panel_view.h"
#include "progression/loot/loot_container.h"
#include "progression/loot_fixture.h"
#include "progression/menu/menu_character_rotator.h"
#include "progression/wallet/wallet.h"
#include "scenes/ui/motion.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class UpgradesTest : public LootFixture {
protected:
    template <class View>
    static std::vector<std::string> TextsOf() {
        // Hidden texts are left out, so that Not(Contains(...)) speaks of what the player sees.
        // The strings are copies and don't follow later changes of the view.
        std::vector<std::string> texts;
        const SceneObject& object = The<View>().Object();
        for (const ui::Text* text : object.FindAllInChildren<ui::Text>()) {
            if (text->IsLive()) {
                texts.push_back(text->GetText());
            }
        }
        return texts;
    }

    static MultiplyLootSO& Gun(int index) { return The<LootContainer>().GetGunByIndex(index); }

    /// Whether the health button gives way under a finger.
    static bool HealthButtonGivesWay() {
        // Relies on the button's Squash being the first one below the view; at(0) throws if there
        // is none.
        return The<HealthView>().Object().FindAllInChildren<kit::Squash>().at(0)->IsEnabled();
    }
};

TEST_F(UpgradesTest, AGunUpgradeTakesCardsAndCoins) {
    LaunchLater();
    // The first upgrade costs 10 cards and 120 coins, so the cards suffice and 119 coins are one
    // too few.
    Gun(1).AddCards(13);
    The<Wallet>().AddMoney(119);
    LaunchLater();
    EXPECT_THAT(TextsOf<GunUpgradeView>(), Contains("1"));

    Play("tap guns\nwait 0.8\ntap gun-upgrade\nwait 0.5\ntap upgrade");
    EXPECT_EQ(Gun(1).Level(), 0);
    // The panel counts levels from 1 while Level() counts from 0.
    EXPECT_THAT(TextsOf<LootInfoPanelView>(), IsSupersetOf({"等级: 1", "100%", "120"}));

    // 119 + 6 = 125 coins, less the price of 120, leaves 5; 13 cards less 10 leave the 3 of "3 /
    // 10".
    The<Wallet>().AddMoney(6);
    Play("tap close\ntap gun-upgrade\nwait 0.5\ntap upgrade");
    EXPECT_EQ(State().coins, 5);
    EXPECT_THAT(TextsOf<LootInfoPanelView>(), IsSupersetOf({"等级: 2", "120%", "3 / 10"}));
    EXPECT_FALSE(CanTap("upgrade"));
    EXPECT_THAT(TextsOf<GunUpgradeView>(), Not(Contains("1")));
    Play("tap close\nwait 1\ntap gun-info");
}

TEST_F(UpgradesTest, ACardPutsItsGunInHandForGood) {
    LaunchLater();
    Play("tap guns\nwait 0.8");
    EXPECT_FALSE(CanTap("gun-bazooka"));
    // One card is enough to open a gun. With the pistol these make four guns, for which the grid
    // is 567 high.
    for (const int index : {0, 2, 3}) {
        Gun(index).AddCards(1);
    }
    Play("tap close\nwait 0.8\ntap guns\nwait 0.8\ntap gun-bazooka");
    EXPECT_EQ(ui::RectTransform::Of(The<CardGrid>().Object()).Size().y, 567.0F);

    // No gun is tapped after this restart, so the bazooka can only come from what was stored.
    LaunchLater();
    EXPECT_EQ(WeaponManager::PlayerWeapon(), WeaponType::Bazooka);
    Play("tap guns\nwait 0.8\ntap gun-info\nwait 0.5");
    EXPECT_THAT(TextsOf<LootInfoPanelView>(), IsSupersetOf({"火箭筒", "装填", "低级"}));
    EXPECT_THAT(TextsOf<LootInfoPanelView>(), Not(Contains("精准")));
}

TEST_F(UpgradesTest, TheGridSelectsTheGunInHandOnlyWhenItStarts) {
    LaunchLater();
    Gun(2).AddCards(1);
    // Opening the grid once makes it start while the pistol is in hand; the change of weapon below
    // comes too late for its selection.
    Play("tap guns\nwait 0.8\ntap close\nwait 0.8");
    // As the debug panel chooses a gun: the grid's selection stands until a card is tapped.
    WeaponManager::SetPlayerWeapon(WeaponType::Bazooka);
    Play("tap guns\nwait 0.8\ntap gun-info\nwait 0.5");
    EXPECT_THAT(TextsOf<LootInfoPanelView>(), Contains("喷漆手枪"));
}

TEST_F(UpgradesTest, HealthTakesCardsAloneAndCountsUp) {
    LaunchLater();
    HealthLootSO& health = The<LootContainer>().GetHealth();
    // One card short of the 10 needed, so the tap below changes nothing.
    health.AddCards(9);
    Play("tap health\nwait 0.5");
    EXPECT_EQ(health.Level(), 0);
    EXPECT_THAT(TextsOf<HealthView>(), IsSupersetOf({"等级： 1", "9/10", "200"}));
    EXPECT_FALSE(HealthButtonGivesWay());

    // 9 + 2 = 11 cards: the upgrade takes 10 and leaves 1, too few for the button to give way
    // again.
    health.AddCards(2);
    EXPECT_TRUE(HealthButtonGivesWay());
    Play("tap health\nwait 1");
    EXPECT_THAT(TextsOf<HealthView>(), IsSupersetOf({"等级： 2", "1/10", "240"}));
    EXPECT_FALSE(HealthButtonGivesWay());
    LaunchLater();
    EXPECT_THAT(TextsOf<HealthView>(), IsSupersetOf({"等级： 2", "1/10", "240"}));
}

TEST_F(UpgradesTest, TheShopHidesTheWidgetsAndTheCharacterTurnsBack) {
    LaunchLater();
    const SceneObject& character = The<MenuCharacterRotator>().Object();
    const float inMenu = character.LocalEulerAngles().y;
    Play("drag 600 300 720 300");
    // Dragging 120 to the right lowers the angle by more than 30 degrees.
    EXPECT_LT(character.LocalEulerAngles().y, inMenu - 30.0F);

    Play("tap shop\nwait 1");
    // The OR under EXPECT_FALSE demands that none of the three can be tapped.
    EXPECT_FALSE(CanTap("battle") || CanTap("health") || CanTap("guns"));
    Play("tap close\nwait 1.5");
    EXPECT_TRUE(CanTap("battle") && CanTap("health") && CanTap("guns"));
    EXPECT_NEAR(character.LocalEulerAngles().y, inMenu, 0.1F);
}

TEST_F(UpgradesTest, AnAdvertBringsCoins) {
    LaunchLater();
    Play("tap add-coins\nwait 0.5\ntap watch\nwait 5");
    EXPECT_EQ(State().coins, 200);
    EXPECT_FALSE(CanTap("watch"));
}

}  // namespace
}  // namespace overcoat
