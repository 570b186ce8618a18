/*
 * Answers advert calls inside the program. OnAttach registers the component under the Java class
 * name that RQSDKManager declares, CallStatic maps a method name to a routine, a dialog or an
 * immediate failure, and Answer sends the reply back through JavaBridge as JSON. Other method
 * names get no answer.
 */
#include "services/adverts/stand_in_sdk.h"

#include <utility>

#include "platform/core/time.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {
namespace {

constexpr float kVideoSeconds = 3.0F;
constexpr float kToastSeconds = 3.5F;

}  // namespace

StandInSdk::StandInSdk(std::string bridgeName, Links links)
    : _bridgeName(std::move(bridgeName)), _links(std::move(links)) {}

void StandInSdk::OnAttach() {
    JavaBridge::Register(RQSDKManager::kJavaClass, this);
    JavaBridge::ToastRequested().Add(*this, [this](const std::string& text) {
        // Without this stop the earlier toast's wait would run out first and hide the new text too
        // soon.
        _toast.Stop();
        _toast = StartRoutine(ShowToast(text));
    });
}

void StandInSdk::CallStatic(std::string_view method, const JavaArgument& /*argument*/) {
    if (method == "showRewardAd") {
        _video.Stop();
        _video = StartRoutine(PlayVideo());
    } else if (method == "showInterstitialAd") {
        Answer("onIntertstialFail");
    } else if (method == "fullRewardAd") {
        Answer("onFullScreenFail");
    } else if (method == "exitGame") {
        // A toggle, so a second exit call closes the dialog again.
        _links.exitDialog->SetActive(!_links.exitDialog->IsActive());
    }
}

void StandInSdk::Answer(std::string_view function) const {
    JavaBridge::Send(_bridgeName, std::string(RQSDKManager::kCallbackMethod),
                     fmt::format(R"({{"function":"{}"}})", function));
}

Routine StandInSdk::PlayVideo() {
    _links.videoCard->SetActive(true);
    Answer("onAdSuccess");
    // Unscaled time keeps the card running while game time stands still. After 0.6 s the countdown
    // shows 3, from 2.4 rounded up, and the bar stands at 0.2; the text never shows 0, as the loop
    // ends first.
    for (float played = 0.0F; played < kVideoSeconds; played += Time::UnscaledDelta()) {
        _links.countdown->SetText(std::to_string(CeilToInt(kVideoSeconds - played)));
        _links.progress->SetFillAmount(played / kVideoSeconds);
        co_await Wait::Frame();
    }
    _links.videoCard->SetActive(false);
    Answer("onReward");
}

Routine StandInSdk::ShowToast(std::string text) {
    _links.toastText->SetPlainText(std::move(text));
    _links.toast->SetActive(true);
    co_await Wait::UnscaledSeconds(kToastSeconds);
    _links.toast->SetActive(false);
}

}  // namespace overcoat
