/*
 * Hands rewarded adverts to `RQSDKManager` and records the player's consent. The callback given to
 * `Initialize` waits for `OnSdkReady`, which accepting the consent panel also calls.
 */
#include "services/adverts/app_lovin_manager.h"

#include <utility>

#include "platform/device/device.h"
#include "platform/storage/key_value_store.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {
namespace {

constexpr std::string_view kConsentKey = "HasUserConsent";

}  // namespace

void AppLovinManager::Initialize(Action onInitialized) {
    _onInitialized = std::move(onInitialized);
    Object().KeepAcrossScenes();
}

void AppLovinManager::OnSdkReady() {
    // The callback is kept after it has run, so a further call runs it again.
    if (_onInitialized) {
        _onInitialized();
    }
}

void AppLovinManager::ShowRewardedAd(std::function<void(bool)> onRewardComplete,
                                     const std::string& placement) {
    // The callback hears true or nothing at all, so a caller must not wait for a false.
    RQSDKManager::Instance()->ShowReward(placement, [onComplete = std::move(onRewardComplete)] {
        if (onComplete) {
            onComplete(true);
        }
    });
}

void AppLovinManager::DisplayGDPR() {
    // Needs `Link` to have been called, as the panel is reached through `_links`.
    _links.gdprField->SetActive(true);
}

void AppLovinManager::UserAcceptedGDPR() {
    _links.gdprField->SetActive(false);
    KeyValueStore::SetInt(kConsentKey, 1);
    OnSdkReady();
}

bool AppLovinManager::HasUserConsent() {
    // Consent is the presence of the key; the stored value is not read.
    return KeyValueStore::HasKey(kConsentKey);
}

bool AppLovinManager::CheckConnection() {
    return Device::IsInternetReachable();
}

}  // namespace overcoat
