/*
 * Buys, tries on and equips skins in the shop, and compares what is worn, framed, priced and
 * stored. A skin id is a pair of body and head, where 0 is the default of either part; in these
 * tests bodies have small numbers and heads start above 100. Prices come in coins, wins or
 * adverts, each with its own rule for the tap that follows. What was tried on is undone when the
 * shop closes, while what was equipped is stored and worn in the next match.
 */
#include <set>

#include "characters/bot/bot.h"
#include "characters/look/character_skin.h"
#include "characters/player/player.h"
#include "characters/roster/characters_controller.h"
#include "foundation/save/save_controller.h"
#include "platform/ui/text.h"
#include "progression/saves/shop_save.h"
#include "progression/shop/skin_controller.h"
#include "progression/shop/slot_purchase.h"
#include "progression/wallet/wallet.h"
#include "support/match_fixture.h"

namespace overcoat {
namespace {

class SkinShop : public MatchFixture {
protected:
    void OpenShop(const std::string& tab) {
        Play("wait 1\ntap shop\nwait 0.6\ntap " + tab + "\nwait 0.5");
    }
    void CloseShop() { Play("tap close\nwait 1"); }
    // The wait covers the whole advert, so the count has changed by the next reading.
    void WatchAdvertFor(const std::string& slot) { Play("tap " + slot + "\nwait 4"); }

    static CharacterSkinID Worn() { return The<SkinController>().GetPlayerSkin(); }

    static std::string PriceOf(const std::string& slot) {
        const SceneObject& tag =
            Scene::Find(slot)->FindAllInChildren<SlotPurchase>().at(0)->Object();
        // The tag is switched off once the skin is bought, whatever text it still holds.
        return tag.IsActive() ? tag.FindAllInChildren<ui::Text>().at(0)->GetText() : "owned";
    }

    static bool IsFramed(const std::string& slot) {
        return Scene::Find(slot)->Descendant("frame").IsActive();
    }

    // Leaves the game inside a match, so a test must relaunch before it uses the menu again.
    void ExpectWornAfterARestartAndInAMatch(CharacterSkinID skin) {
        LaunchToMenu();
        EXPECT_EQ(Worn(), skin);
        StartMatch();
        EXPECT_EQ(The<CharactersController>().GetPlayer().GetSkin().GetSkinID(), skin);
    }
};

TEST_F(SkinShop, CoinsBuyAndEquipInOneTapAndTooFewOnlyTryOn) {
    The<Wallet>().AddMoney(300);
    OpenShop("tab-body");
    // 300 coins are too few for this body: it is put on for a look, and nothing is paid.
    Play("tap skin4");
    EXPECT_EQ(Worn(), (CharacterSkinID{4, 0}));
    EXPECT_EQ(State().coins, 300);

    // The first tap on skin1 spends all 300 coins and the second costs nothing. The head is then
    // only tried on, so closing takes it off again.
    Play("tap skin1\ntap skin1\ntap tab-head\nwait 0.5\ntap skin101");
    EXPECT_EQ(State().coins, 0);
    EXPECT_EQ(PriceOf("skin1"), "owned");
    EXPECT_EQ(Worn(), (CharacterSkinID{1, 101}));
    CloseShop();
    EXPECT_EQ(Worn(), (CharacterSkinID{1, 0}));
    ExpectWornAfterARestartAndInAMatch({1, 0});

    std::set<int> botHeads;
    for (const Ref<Bot>& bot : The<CharactersController>().CurrentBots()) {
        botHeads.insert(bot->GetSkin().GetSkinID().headSkinID);
    }
    // Bots wear differing heads, and none of them the default one.
    EXPECT_GT(botHeads.size(), 1U);
    EXPECT_FALSE(botHeads.contains(0));
}

TEST_F(SkinShop, TheFreeBodyIsBoughtForNothingAndOnlyATapThatEquipsMovesTheFrame) {
    // The stored purchases don't include body 0, so it still shows a price although it costs
    // nothing.
    ShopSave::SaveShopPurchases({1});
    ShopSave::SaveCurrentSkin({1, 0});
    LaunchToMenu();
    OpenShop("tab-body");
    // Worn since the launch but not framed: the frame waits for the first tap that equips.
    EXPECT_FALSE(IsFramed("skin1"));
    EXPECT_NE(PriceOf("skin0"), "owned");

    Play("tap skin0");
    EXPECT_EQ(PriceOf("skin0"), "owned");
    EXPECT_EQ(State().coins, 0);
    EXPECT_EQ(ShopSave::LoadCurrentSkin(), (CharacterSkinID{0, 0}));
    EXPECT_TRUE(IsFramed("skin0"));
    Play("tap skin1");
    EXPECT_TRUE(IsFramed("skin1"));
    EXPECT_FALSE(IsFramed("skin0"));
}

TEST_F(SkinShop, WinsUnlockWithoutBeingSpent) {
    SaveController::SaveToFile({.level = 1, .wins = 1, .isTutorialDone = true});
    LaunchToMenu();
    OpenShop("tab-head");
    Play("tap skin103");
    // One win of the two needed, so the tap leaves the skin locked.
    EXPECT_EQ(PriceOf("skin103"), "1/2 胜利");
    CloseShop();

    SaveController::SaveToFile({.level = 1, .wins = 7, .isTutorialDone = true});
    LaunchToMenu();
    OpenShop("tab-head");
    // The progress shown stops at the number needed, although there are 7 wins.
    EXPECT_EQ(PriceOf("skin103"), "2/2 胜利");
    Play("tap skin103");
    EXPECT_EQ(State().wins, 7);
    ExpectWornAfterARestartAndInAMatch({0, 103});
}

TEST_F(SkinShop, AdvertsAreCountedAcrossRestartsAndTheNextTapEquips) {
    OpenShop("tab-body");
    EXPECT_EQ(PriceOf("skin3"), "3X");
    WatchAdvertFor("skin3");
    LaunchToMenu();
    OpenShop("tab-body");
    EXPECT_EQ(PriceOf("skin3"), "2X");
    WatchAdvertFor("skin3");
    // With one advert left the tag is still there but shows no number.
    EXPECT_EQ(PriceOf("skin3"), "");
    WatchAdvertFor("skin3");
    EXPECT_EQ(PriceOf("skin3"), "owned");
    // The third advert buys the skin without equipping it; that takes one more tap.
    EXPECT_EQ(ShopSave::LoadCurrentSkin(), CharacterSkinID{});

    Play("tap skin3");
    ExpectWornAfterARestartAndInAMatch({3, 0});
}

TEST_F(SkinShop, AStoredIdThatIsNoSkinOfItsPartGivesTheDefault) {
    // An id must belong to its own part. Body 99 is unknown, 1 is a body and no head, and 101 is a
    // head and no body. Each part falls back to 0 by itself, so head 102 and body 1 are kept.
    const std::pair<CharacterSkinID, CharacterSkinID> cases[] = {
        {{99, 102}, {0, 102}}, {{1, 1}, {1, 0}}, {{101, -5}, {0, 0}}};
    for (const auto& [stored, worn] : cases) {
        ShopSave::SaveCurrentSkin(stored);
        LaunchToMenu();
        EXPECT_EQ(Worn(), worn);
    }
}

TEST_F(SkinShop, EachButtonOpensItsOwnTab) {
    Play("wait 1\ntap guns\nwait 0.6");
    EXPECT_TRUE(CanTap("gun-pistol"));
    EXPECT_FALSE(CanTap("skin0"));
    CloseShop();
    Play("tap shop\nwait 0.6");
    EXPECT_TRUE(CanTap("skin0"));
    EXPECT_FALSE(CanTap("gun-pistol"));

    // The drag moves the list up by 350 to reach skin108. Ending with head 101 rather than 108
    // shows that skin101 could be tapped again after the second tap on the tab.
    Play(
        "tap tab-head\nwait 0.5\ndrag 970 500 970 150\nwait 1\ntap skin108\ntap tab-head\ntap "
        "skin101");
    EXPECT_EQ(Worn().headSkinID, 101);
}

}  // namespace
}  // namespace overcoat
