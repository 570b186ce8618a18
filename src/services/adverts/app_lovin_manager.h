#pragma once

#include <functional>
#include <string>

#include "foundation/objects/singleton.h"

namespace overcoat {

/// The older advert facade, over `RQSDKManager`: `AppLovinManager::Ad()->ShowRewardedAd(...)`.
class AppLovinManager : public SingletonMono<AppLovinManager> {
public:
    struct Links {
        Ref<SceneObject> gdprField;  ///< The consent panel.
    };

    static Ref<AppLovinManager> Ad() { return GetInstance(); }

    void Link(const Links& links) { _links = links; }

    /// Keeps the facade across scenes. `onInitialized` runs at `OnSdkReady` or on consent.
    void Initialize(Action onInitialized);
    void OnSdkReady();

    /// The bridge takes a request at any time.
    bool IsRewardReady() const { return true; }
    bool IsInterstitialReady() const { return true; }
    /// `onRewardComplete` is called with true when the bridge grants the reward.
    void ShowRewardedAd(std::function<void(bool)> onRewardComplete, const std::string& placement);

    void DisplayGDPR();
    void UserAcceptedGDPR();
    static bool HasUserConsent();
    static bool CheckConnection();

    /// The cheat panel's switch.
    bool IsADEnable() const { return _isADEnable; }
    void SetADEnable(bool enable) { _isADEnable = enable; }

private:
    Links _links;
    Action _onInitialized;
    bool _isADEnable = true;
};

}  // namespace overcoat
