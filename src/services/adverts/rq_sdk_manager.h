#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/objects/singleton.h"
#include "platform/device/java_bridge.h"
#include "services/adverts/ads_time.h"
#include "services/adverts/sdk_answers.h"

namespace overcoat {

/// The bridge to the publisher's advert SDK: `RQSDKManager::Instance()->ShowBanner()`. It passes a
/// request on when the remote configuration and its cool-downs allow, and acts on the answers.
class RQSDKManager : public MonoSingleton<RQSDKManager>, public JavaMessageListener {
public:
    static constexpr std::string_view kJavaClass = "com.tessiro.ads.quarn.PolyProxy";
    static constexpr std::string_view kCallbackMethod = "AndroidCallQuarn";

    struct Settings {
        bool isXiaoMi = false;  ///< That store allows neither interstitials nor template adverts.
    };

    explicit RQSDKManager(const Settings& settings) : _settings(settings) {}

    void ShowInterstitial(const std::string& placement);
    /// Asks for a full-screen video, one frame later.
    void ShowFullReward(const std::string& placement);
    /// `rewardAction` runs once, when the video has ended or failed. Within 2 s of the last
    /// accepted request nothing happens.
    void ShowReward(const std::string& placement, Action rewardAction);
    /// Grants the reward of the last request, unless that has been done.
    void RewardViedeoCallBack();

    void LoadBanner();
    void ShowBanner();
    void CloseBanner();
    void ShowIconAd();
    void LoadNativeAd();
    void ShowNativeAd();
    void ShowNativeAdByInterstitial();
    void CloseNativeAd(const std::string& position);

    /// Asks for the app's permissions, then shows the banner.
    void Permissions();
    void GotoOppoMsater();
    void GameEvents(const std::string& name);
    /// Seconds since 1970 in UTC.
    static std::int64_t GetTimeStamp();
    /// Milliseconds since 1970 in local time.
    static std::int64_t TimeInMillis();

    /// Takes one answer of the SDK, as JSON.
    void AndroidCallQuarn(const std::string& text);

    SdkCallbacks callbacks;

private:
    /// Runs on game time from `Start` until its length has passed.
    struct CoolDown {
        bool running = false;
        float elapsed = 0.0F;

        void Start() { *this = {.running = true}; }
        void Advance(float length);
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnJavaMessage(std::string_view method, const std::string& text) override;

    void Call(std::string_view method, const JavaArgument& argument = {});
    void CallNativeAd(std::string_view method, const JavaArgument& argument);
    Routine DownloadConfiguration();
    Routine ShowFullRewardNextFrame();
    void RunAutomaticAdverts();
    void ShowAutomaticAdvert();

    Settings _settings;
    Ref<JavaClass> _androidClass;
    AdsTime _adsTime;
    bool _gameStart = false;  ///< The configuration is settled.
    Action _rewardAction;
    CoolDown _interstitial;
    CoolDown _fullScreen;
    CoolDown _reward;
    bool _autoAdDue = false;
    float _autoAdTime = 0.0F;
    int _countIndex = 0;  ///< Automatic adverts since the last automatic interstitial.
};

}  // namespace overcoat
