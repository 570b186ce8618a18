/*
 * Runs the adverts through a bound Java class, driven by the game's requests, by timers and by a
 * downloaded configuration. Creation binds the class and starts the download, and the automatic
 * adverts wait until that routine has ended, however it went. Requests leave through `Call`;
 * answers arrive as JSON in `OnJavaMessage` and run the stored reward, set the time scale, call
 * Java again or go on to `callbacks`. `_adsTime` holds the switches and cool-downs that the
 * requests are checked against.
 */
#include "services/adverts/rq_sdk_manager.h"

#include <utility>

#include "platform/core/time.h"
#include "platform/device/device_clock.h"
#include "platform/device/services_settings.h"
#include "platform/input/input.h"
#include "platform/storage/key_value_store.h"
#include "platform/web/json_record.h"
#include "platform/web/web.h"

namespace overcoat {
namespace {

constexpr const char* kConfigurationPath = "/inkvale/plmw_1.0.0_inkvale_tap.json";
constexpr float kConfigurationTimeout = 5.0F;
constexpr float kRewardCoolDown = 2.0F;
constexpr float kBannerRecallDelay = 20.0F;
/// Every fourth automatic advert is an interstitial; the others are full-screen videos.
constexpr int kAutomaticCycle = 4;

}  // namespace

void RQSDKManager::CoolDown::Advance(float length) {
    // The cool-down ends in the frame in which `elapsed` reaches `length`. With a length of 2 and
    // frames of 0.5 seconds, it still runs at 1.5 and stops at 2.0. A length of 0 ends it at the
    // first advance.
    if (running) {
        elapsed += Time::Delta();
        running = elapsed < length;
    }
}

void RQSDKManager::OnCreate() {
    MonoSingleton::OnCreate();
    _androidClass = JavaBridge::Bind(kJavaClass);
    Object().KeepAcrossScenes();
    // Started after the class is bound, because the routine ends in `LoadNativeAd`, which calls
    // Java. Without a storage host it has nothing to wait for on the way there.
    StartRoutine(DownloadConfiguration());
}

Routine RQSDKManager::DownloadConfiguration() {
    const std::string host = ServicesSettings::Current().storageHost;
    if (!host.empty()) {
        const WebCall call =
            Web::Send({.url = host + kConfigurationPath, .timeout = kConfigurationTimeout});
        co_await call.Finish();
        if (!call.Reply().Succeeded()) {
            Log::Info("{}", call.Reply().error);
        } else if (const auto downloaded = AdsTime::Parse(call.Reply().body)) {
            _adsTime = *downloaded;
            _adsTime.WriteToLog();
        } else {
            Log::Error("The advert configuration cannot be read");
        }
    }
    // Reached with or without a download, so a failed one cannot hold back the automatic adverts
    // for good. `LoadNativeAd` comes after it because it reads a switch that the download may have
    // changed.
    _gameStart = true;
    LoadNativeAd();
}

void RQSDKManager::OnFrame() {
    if (Input::WasBackPressed()) {
        Call("exitGame");
    }
    // The lengths are passed anew each frame, so a configuration that arrives during a cool-down
    // applies to it at once.
    _interstitial.Advance(static_cast<float>(_adsTime.ivTime));
    _fullScreen.Advance(static_cast<float>(_adsTime.fullAdTime));
    _reward.Advance(kRewardCoolDown);
    RunAutomaticAdverts();
}

void RQSDKManager::RunAutomaticAdverts() {
    // The flag is set in one frame and used in the next. Clearing it as it is read makes each due
    // advert show once, and the timer starts again from 0.
    if (std::exchange(_autoAdDue, false)) {
        ShowAutomaticAdvert();
        _autoAdTime = 0.0F;
    }
    // Until the routine has ended and the tutorial is marked as over, the timer stands still and
    // does not build up a debt of adverts.
    if (!_gameStart || KeyValueStore::GetInt("TutorialOver") == 0) {
        return;
    }
    // The timer has to pass the interval, not just reach it. With an interval of 30, a frame that
    // ends at 30.01 is followed by one that sets the flag and another that shows the advert.
    if (_autoAdTime <= _adsTime.autoivTime) {
        _autoAdTime += Time::Delta();
    } else {
        _autoAdDue = true;
    }
}

void RQSDKManager::ShowAutomaticAdvert() {
    // Counts 0, 1, 2, 3 and round again: from 0, the next three turns are full-screen videos and
    // the fourth is an interstitial. A turn is used up even if a switch or a cool-down then stops
    // the advert.
    _countIndex = (_countIndex + 1) % kAutomaticCycle;
    if (_countIndex == 0) {
        GameEvents("event_2");
        ShowInterstitial("");
    } else {
        GameEvents("event_3");
        ShowFullReward("");
    }
}

void RQSDKManager::ShowInterstitial(const std::string& placement) {
    // The cool-down starts only when a request goes out, so a refused one does not lengthen the
    // wait. The log line below is written in both cases.
    if (_androidClass && _adsTime.ivTag && !_interstitial.running && !_settings.isXiaoMi) {
        Call("showInterstitialAd", placement);
        _interstitial.Start();
    }
    Log::Info("插屏:{}", placement);
}

void RQSDKManager::ShowFullReward(const std::string& /*placement*/) {
    StartRoutine(ShowFullRewardNextFrame());
}

Routine RQSDKManager::ShowFullRewardNextFrame() {
    // The checks come after the wait. Of two requests made in one frame, the first starts the
    // cool-down and the second finds it running.
    co_await Wait::Frame();
    if (_androidClass && _adsTime.fullAdTag && !_fullScreen.running) {
        Call("fullRewardAd", "2");
        _fullScreen.Start();
        Log::Info("全屏视频");
    }
}

void RQSDKManager::ShowReward(const std::string& placement, Action rewardAction) {
    // A second request within the 2 seconds is dropped together with its action, so the first
    // one's action stays in place. Once the cool-down is over, a new request replaces any action
    // still stored, as only one is held.
    if (_reward.running) {
        return;
    }
    _reward.Start();
    _rewardAction = std::move(rewardAction);
    if (_androidClass) {
        Call("showRewardAd", placement);
    } else {
        JavaBridge::ShowToast("暂无广告！");
    }
}

void RQSDKManager::RewardViedeoCallBack() {
    // The action is taken out before it runs. A repeated callback then finds nothing to grant, and
    // an action that asks for another advert does not have its new one wiped.
    if (const Action reward = std::exchange(_rewardAction, {})) {
        reward();
    }
}

void RQSDKManager::LoadBanner() {
    if (_adsTime.bannerTag) {
        Call("loadBannerAd", "");
    }
}

void RQSDKManager::ShowBanner() {
    Log::Info("ShowBanner!{}", SwitchText(_adsTime.bannerTag));
    if (_adsTime.bannerTag) {
        Call("showBannerAd", "");
    }
}

void RQSDKManager::CloseBanner() {
    Log::Info("CloseBanner!");
    Call("closeBannerAd", "");
}

void RQSDKManager::ShowIconAd() {
    if (_adsTime.loadIconAd) {
        Call("loadIconAd", "");
    }
}

void RQSDKManager::LoadNativeAd() {
    if (_adsTime.messageAdTag) {
        Call("loadTemplateAd", 1);
    }
}

void RQSDKManager::ShowNativeAd() {
    CallNativeAd("showTemplateAd", 0);
}

void RQSDKManager::ShowNativeAdByInterstitial() {
    CallNativeAd("showTemplateAd", 1);
}

void RQSDKManager::CloseNativeAd(const std::string& position) {
    CallNativeAd("removeTemplateAd", position);
}

void RQSDKManager::Permissions() {
    Log::Info("Permissions");
    Call("Permissions");
    ShowBanner();
}

void RQSDKManager::GotoOppoMsater() {
    Call("OppoMaster");
}

void RQSDKManager::GameEvents(const std::string& name) {
    Call("GameEvents", name);
}

std::int64_t RQSDKManager::GetTimeStamp() {
    return DeviceClock::UtcNow().ToSeconds();
}

std::int64_t RQSDKManager::TimeInMillis() {
    constexpr double kMillisPerSecond = 1000.0;
    const DateTime now = DeviceClock::UtcNow();
    // Adds the zone's offset, so the result follows the local clock and is not plain Unix time. At
    // UTC+8 the offset is 28,800 seconds, which puts the result 28,800,000 milliseconds ahead.
    const auto zone = static_cast<double>(DeviceClock::ToLocal(now).ToSeconds() - now.ToSeconds());
    return static_cast<std::int64_t>((DeviceClock::UnixTime() + zone) * kMillisPerSecond);
}

void RQSDKManager::Call(std::string_view method, const JavaArgument& argument) {
    // Without a bound class a request is dropped in silence. Methods that start a cool-down or
    // show a toast therefore test the class themselves.
    if (_androidClass) {
        _androidClass->CallStatic(method, argument);
    }
}

void RQSDKManager::CallNativeAd(std::string_view method, const JavaArgument& argument) {
    // Showing and removing template adverts pass through here and share this test; `LoadNativeAd`
    // checks only the switch.
    if (_adsTime.messageAdTag && !_settings.isXiaoMi) {
        Call(method, argument);
    }
}

void RQSDKManager::OnJavaMessage(std::string_view method, const std::string& text) {
    if (method == kCallbackMethod) {
        AndroidCallQuarn(text);
    }
}

void RQSDKManager::AndroidCallQuarn(const std::string& text) {
    const auto envelope = JsonRecord::Parse(text);
    // Unreadable text gives an empty name, which matches no branch, and the last test then keeps
    // it from `callbacks`.
    const std::string function = envelope ? envelope->Text("function").value_or("") : "";
    // Only the name is logged: a payload may tell who the player is.
    Log::Info("NativeCallBack:{}", function);
    if (function == "onReward" || function == "onAdFailed") {
        RewardViedeoCallBack();
    } else if (function == "onInterstitialAdShow") {
        Time::SetScale(0.0F);
    } else if (function == "onInterstitialAdClose") {
        Time::SetScale(1.0F);
    } else if (function == "ReCallBanner") {
        // `ShowBanner` reads the banner switch when the delay is over, not when the message
        // arrives.
        CallAfter(kBannerRecallDelay, [this] { ShowBanner(); });
    } else if (function == "onPrivacyFinish") {
        Call("InitAD");
    } else if (envelope) {
        // Any name not handled above goes to the listeners, with an empty message if the envelope
        // has none.
        callbacks.Deliver(function, envelope->Text("message").value_or(""));
    }
}

}  // namespace overcoat
