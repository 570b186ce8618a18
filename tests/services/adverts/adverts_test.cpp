/*
 * Drives the advert bridge with a Java class that records its calls, and checks which calls go
 * out, when rewards are paid and what the log shows. Requests travel from the bridge to
 * RecordingSdk, and Answer plays replies back through JavaBridge. Tests that need a configuration
 * call Configure before Bridge, so the file is served by the time the bridge starts. The last test
 * plays from the menu with AppLovinManager instead.
 */
#include <gmock/gmock.h>

#include "platform/core/time.h"
#include "platform/device/services_settings.h"
#include "platform/storage/key_value_store.h"
#include "services/adverts/app_lovin_manager.h"
#include "services/adverts/call_banner.h"
#include "services/adverts/rq_sdk_manager.h"
#include "support/online_fixture.h"

namespace overcoat {
namespace {

using testing::ElementsAre;

class RecordingSdk : public JavaClass {
public:
    void CallStatic(std::string_view method, const JavaArgument& argument) override {
        const auto* text = std::get_if<std::string>(&argument);
        // Events are recorded by their text and other calls by their method name, so one list
        // keeps the order of both. A GameEvents call must carry a string, as text is null for
        // other argument types.
        calls.push_back(method == "GameEvents" ? *text : std::string(method));
    }

    std::vector<std::string> calls;
};

class AdvertsTest : public OnlineFixture {
protected:
    RQSDKManager& Bridge() {
        // The class is registered before the component that uses it is added. The object's name is
        // the one that Answer sends to.
        JavaBridge::Register(RQSDKManager::kJavaClass, sdk);
        return Scene::Create("Bridge").Add<RQSDKManager>(RQSDKManager::Settings{});
    }

    void Configure(const std::string& json) {
        ServicesSettings::Current().storageHost = server.Host();
        server.Serve("/inkvale/plmw_1.0.0_inkvale_tap.json", {.body = json});
    }

    void Answer(const std::string& function, const std::string& more = "") {
        // The extra text continues the JSON object, so it has to begin with a comma; without it
        // the message is just {"function": "onReward"}.
        JavaBridge::Send("Bridge", "AndroidCallQuarn",
                         R"({"function": ")" + function + '"' + more + "}");
        RunFrames(1);
    }

    RecordingSdk sdk;
    int rewards = 0;
};

TEST_F(AdvertsTest, EachCoolDownDropsRequestsForItsDefaultLength) {
    Configure("rubbish");
    RQSDKManager& bridge = Bridge();
    ASSERT_TRUE(Await([&] { return Logged("cannot be read"); }));
    const std::vector<std::pair<float, Action>> kinds = {{20, [&] { bridge.ShowInterstitial(""); }},
                                                         {40, [&] { bridge.ShowFullReward(""); }},
                                                         {2, [&] { bridge.ShowReward("", {}); }}};
    for (const auto& [length, request] : kinds) {
        sdk.calls.clear();
        request();
        // For length 20, requests come at 0, 19.8 and 20.2 seconds. The second is dropped and not
        // kept for later, so the count is still 1 after the cool-down ends, and the third makes it
        // 2.
        RunFor(length - 0.2F);
        request();
        RunFor(0.4F);
        EXPECT_EQ(sdk.calls.size(), 1U) << length;
        request();
        RunFrames(2);
        EXPECT_EQ(sdk.calls.size(), 2U) << length;
    }
}

TEST_F(AdvertsTest, GameTimeStandsStillDuringAnInterstitial) {
    Bridge();
    Answer("onInterstitialAdShow");
    const float before = Time::Now();
    RunFor(5);
    Answer("onInterstitialAdClose");
    EXPECT_EQ(Time::Now(), before);
    RunFor(1);
    EXPECT_NEAR(Time::Now(), before + 1, 0.01F);
}

TEST_F(AdvertsTest, ARequestIsRewardedOnceEvenWhenItFails) {
    RQSDKManager& bridge = Bridge();
    bridge.ShowReward("", [&] { rewards += 1; });
    bridge.ShowReward("too soon", [&] { rewards += 100; });
    Answer("onReward");
    Answer("onAdFailed");
    RunFor(2);
    bridge.ShowReward("", [&] { rewards += 10; });
    for (const char* malformed : {"", "[", "7", R"({"function": 7})"}) {
        bridge.AndroidCallQuarn(malformed);
    }
    Answer("onAdFailed");
    // 1 from the first request plus 10 from the last: the early request is dropped with its 100,
    // and the failure reported after the reward pays nothing more.
    EXPECT_EQ(rewards, 11);
}

TEST_F(AdvertsTest, AnIdentityReachesItsCallbackButNotTheLog) {
    std::vector<int> results;
    Bridge().callbacks.userIndentificationCallback = [&](int result, const std::string&) {
        results.push_back(result);
        if (result == 1) {
            throw std::runtime_error("refused");
        }
    };
    Answer("onUserIndentificationResponse",
           R"(, "message": "{\"result\": 1, \"unionid\": \"secret\"}")");
    // The callback throws on 1 and is then called again with -999.
    EXPECT_THAT(results, ElementsAre(1, -999));
    EXPECT_TRUE(Logged("NativeCallBack:onUserIndentificationResponse"));
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(AdvertsTest, TheConfigurationDrivesAutomaticAdvertsAndTheBanner) {
    Configure(
        R"({"ivTag": true, "FullAdTag": true, "FullAdTime": 20, "autoivTime": 14, "loadIconAd": true})");
    RQSDKManager& bridge = Bridge();
    ASSERT_TRUE(Await([&] { return Logged("主动插屏14"); }));
    KeyValueStore::SetInt("TutorialOver", 1);
    bridge.Object().Add<CallBanner>();
    RunFor(61);
    // Full adverts are due at 20, 40 and 60 seconds; the one at 40 falls in the 40-second
    // cool-down, so it leaves event_3 with no advert after it.
    EXPECT_THAT(sdk.calls,
                ElementsAre("loadIconAd", "event_3", "fullRewardAd", "event_3", "event_3",
                            "fullRewardAd", "event_2", "showInterstitialAd", "loadIconAd"));
}

TEST_F(AdvertsTest, TheStandInPaysAfterItsCardAndAsksBeforeQuitting) {
    LaunchToMenu();
    Play("until menu 5\nwait 1");
    AppLovinManager::Ad()->ShowRewardedAd([&](bool watched) { rewards += watched ? 1 : 0; }, "");
    // The card is still up at 2.9 seconds and gone by 3.2, with the reward paid by then.
    Play("wait 2.9");
    EXPECT_FALSE(CanTap("battle"));
    EXPECT_EQ(rewards, 0);
    Play("wait 0.3");
    EXPECT_TRUE(CanTap("battle"));
    EXPECT_EQ(rewards, 1);

    Play("back\ntap close");
    EXPECT_FALSE(Runtime::IsQuitRequested());
    Play("back\ntap quit");
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

}  // namespace

}  // namespace overcoat
