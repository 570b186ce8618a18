/*
 * Drives the notices a player meets, from the first-launch agreement to the settings, consent and
 * rating prompts, along with the country lookup. The tests launch the real game, act on it through
 * script commands or direct calls, and check stored values, tappable controls and the addresses
 * collected in `opened`. A relaunch keeps the data folder, so a test that launches twice shows
 * what was remembered.
 */
#include <gmock/gmock.h>

#include "match/result/win_controller.h"
#include "match/settings/game_settings.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input_queue.h"
#include "platform/storage/key_value_store.h"
#include "progression/settings/flag_manager.h"
#include "services/adverts/app_lovin_manager.h"
#include "services/notices/rich_text_click.h"
#include "services/profile/morvik_region.h"
#include "services/profile/rate_as.h"
#include "support/online_fixture.h"

namespace overcoat {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class NoticesTest : public OnlineFixture {
protected:
    // The handler goes on after the launch because launching restarts the game. `opened` belongs
    // to the test, so it keeps its entries across launches.
    void Start() {
        LaunchToMenu();
        Device::UrlOpened().Add([this](const std::string& url) { opened.push_back(url); });
        Play("wait 1");
    }

    /// Clicks the first pixel of a text that has a link under it, or that has none.
    static void ClickText(RichTextClick& links, bool onLink) {
        const auto& text = links.Object().Get<ui::Text>();
        const Rect bounds = text.Rectangle().ScreenBounds();
        // The search walks one row, 15 pixels from the `max.y` edge, and moves right pixel by
        // pixel. If nothing matches, the click still lands at the right end.
        Vec2 pixel{bounds.min.x + 1, bounds.max.y - 15};
        while (pixel.x < bounds.max.x && text.LinkAt(pixel).has_value() != onLink) {
            pixel.x += 1;
        }
        // No frame runs between down and up or afterwards, so callers run frames themselves
        // through Play or RunFrames.
        InputQueue::FingerDown({}, pixel);
        InputQueue::FingerUp({});
    }

    std::vector<std::string> opened;
};

TEST_F(NoticesTest, AFirstStartWaitsForTheAgreementWhichIsAskedOnce) {
    agrees = false;
    Launch();
    Device::UrlOpened().Add([this](const std::string& url) { opened.push_back(url); });
    ClickText(The<RichTextClick>(), false);
    Play("tap agreement\nwait 5");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(State().screen, playtest::GameScreen::Loader);
    EXPECT_EQ(KeyValueStore::GetInt("Permissions"), 0);

    Play("tap agree");
    EXPECT_EQ(KeyValueStore::GetInt("Permissions"), 1);
    EXPECT_FALSE(CanTap("quit"));
    // Agreeing does not start play at once: 1.9 seconds later the loader still shows, and
    // FirstPlay is set only on the way to tutorial 2.
    Play("wait 1.9");
    EXPECT_EQ(KeyValueStore::GetInt("FirstPlay"), 0);
    EXPECT_EQ(State().screen, playtest::GameScreen::Loader);
    Play("until tutorial 2");
    EXPECT_EQ(KeyValueStore::GetInt("FirstPlay"), 1);

    // `agrees` is still false, so Launch taps nothing; the agreement stays away because
    // Permissions was stored.
    Launch();
    EXPECT_FALSE(CanTap("agree"));
    Play("until tutorial 2");
}

TEST_F(NoticesTest, WithASiteTheAgreementsLinksOpenItsPages) {
    UseServices(R"({"siteHost": "https://example.org"})");
    agrees = false;
    Launch();
    Device::UrlOpened().Add([this](const std::string& url) { opened.push_back(url); });
    // The click beside the link comes first. Two clicks and two taps are expected to leave exactly
    // two addresses, in this order.
    for (const bool onLink : {false, true}) {
        ClickText(The<RichTextClick>(), onLink);
        RunFrames(3);
    }
    Play("tap agreement\ntap age");
    EXPECT_THAT(opened, ElementsAre("https://example.org/policy#privacy",
                                    "https://example.org/h-nd-11.html"));
    EXPECT_EQ(Time::Scale(), 0.0F);
    Play("tap ok\ntap agree\nuntil tutorial 3");
}

TEST_F(NoticesTest, QuittingAtTheAgreementEndsTheGame) {
    agrees = false;
    Launch();
    Play("tap quit");
    EXPECT_TRUE(Runtime::IsQuitRequested());
    EXPECT_EQ(KeyValueStore::GetInt("Permissions"), 0);
}

TEST_F(NoticesTest, TheAgeButtonOfTheSettingsLeadsThroughTwoNoticesAndBack) {
    Start();
    Play("tap settings\nwait 1\ntap age\ntap ok");
    // The first "ok" leads to the second notice, which still keeps the age button out of reach.
    EXPECT_FALSE(CanTap("age"));
    Play("tap ok");
    EXPECT_TRUE(CanTap("age"));
}

TEST_F(NoticesTest, ConsentIsStored) {
    Start();
    AppLovinManager::Ad()->DisplayGDPR();
    Play("wait 0.3\ntap terms\ntap accept");
    EXPECT_TRUE(AppLovinManager::HasUserConsent());
    EXPECT_TRUE(opened.empty());
}

TEST_F(NoticesTest, TheRatingIsStoredAndOnlyFiveStarsOpenTheStore) {
    Start();
    The<WinController>().TryShowRateAs(91);
    // This is as long as the prompt below gets in its two waits, so a prompt that was merely slow
    // would be caught here.
    Play("wait 0.3");
    EXPECT_FALSE(CanTap("later"));
    The<WinController>().TryShowRateAs(4);
    Play("wait 0.1");
    // Shortly after the call the menu is already blocked while the prompt cannot be tapped yet.
    EXPECT_FALSE(CanTap("later") || CanTap("battle"));
    Play("wait 0.2");
    EXPECT_FALSE(Scene::Find("submit")->Get<ui::Button>().IsInteractable());
    // Picking stars and then leaving with "later" must not count as a rating.
    Play("tap star5\ntap later");
    EXPECT_FALSE(The<RateAs>().IsRateDone());

    The<RateAs>().ShowField(7);
    Play("wait 0.3\ntap star4\ntap submit");
    EXPECT_TRUE(opened.empty());
    // The relaunch shows that the four-star rating was stored and not just held in memory.
    Start();
    EXPECT_TRUE(The<RateAs>().IsRateDone());
    The<RateAs>().ShowField(11);
    Play("wait 0.3\ntap star5\ntap submit");
    EXPECT_THAT(opened, ElementsAre("market://details?id=org.overcoat.game"));
}

TEST_F(NoticesTest, TheCountryIsLookedUpOnTheFirstStartOnly) {
    UseServices(R"({"geoHost": "HOST"})");
    server.Serve("/json.gp", {.body = R"({"geoplugin_countryCode": "SE"})"});
    LaunchToMenu();
    ASSERT_TRUE(Await([] { return GameSettings::CountryCode() == "se"; }));
    EXPECT_EQ(GameSettings::FlagSprite(), FlagManager::GetFlagSprite("se"));
    // Without this check, the one above would also pass if "se" merely fell back to the default
    // flag.
    EXPECT_NE(GameSettings::FlagSprite(), FlagManager::GetFlagSprite("default"));
    Start();
    EXPECT_EQ(GameSettings::CountryCode(), "se");
    EXPECT_EQ(server.Requests("/json.gp").size(), 1U);

    std::vector<std::string> codes;
    for (const char* reply :
         {"<html>", "{}", R"({"geoplugin_countryCode": 7})", R"({"geoplugin_countryCode": ""})",
          R"({"geoplugin_countryCode": "FI"})"}) {
        const std::size_t asked = server.Requests("/json.gp").size();
        server.Serve("/json.gp", {.body = reply});
        MorvikRegion::TryDetectRegion([&](const std::string& code) { codes.push_back(code); });
        // The server records a request and copies its answer under one lock, so once the count
        // grows the next reply can be set without changing this one.
        ASSERT_TRUE(Await([&] { return server.Requests("/json.gp").size() > asked; }));
    }
    // Five replies are expected to give just two callbacks. Their order is left open.
    ASSERT_TRUE(Await([&] { return codes.size() == 2; }));
    EXPECT_THAT(codes, UnorderedElementsAre("", "FI"));
    GameSettings::OnRegionDetected("");
    EXPECT_EQ(GameSettings::CountryCode(), "");
    EXPECT_EQ(GameSettings::FlagSprite(), FlagManager::GetFlagSprite("default"));
}

}  // namespace

}  // namespace overcoat
