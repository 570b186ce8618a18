#pragma once

#include <optional>
#include <string_view>

namespace overcoat {

/// The publisher's advert configuration. The defaults hold until a readable one has been
/// downloaded. Times are seconds.
struct AdsTime {
    int ivTime = 20;  ///< Interstitial cool-down.
    bool ivTag = true;
    bool bannerTag = true;
    int bannerTime = 20;
    bool fullAdTag = true;
    int fullAdTime = 40;        ///< Full-screen cool-down.
    bool messageAdTag = false;  ///< Template adverts.
    int messageTime = 0;
    bool nativeBannerTag = false;
    int nativeBannerTime = 30;
    int touchMiss = 0;
    int touchMissValue = 0;
    bool loadIconAd = false;
    float autoivTime = 0.0F;  ///< Between automatic adverts.

    /// Nothing unless `json` is an object. A field that it lacks is 0 or off.
    static std::optional<AdsTime> Parse(std::string_view json);
    void WriteToLog() const;
};

/// "True" or "False", as the publisher expects a switch in the log.
const char* SwitchText(bool isOn);

}  // namespace overcoat
