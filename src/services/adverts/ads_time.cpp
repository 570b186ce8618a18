/*
 * Turns the publisher's JSON into an `AdsTime` and writes the values in force to the log. `Parse`
 * builds a whole new value, so a readable configuration replaces all the fields together and is
 * never merged with the earlier ones.
 */
#include "services/adverts/ads_time.h"

#include "platform/core/log.h"
#include "platform/web/json_record.h"

namespace overcoat {

// Returns a string literal, so the pointer stays valid and nobody has to free it.
const char* SwitchText(bool isOn) {
    return isOn ? "True" : "False";
}

std::optional<AdsTime> AdsTime::Parse(std::string_view json) {
    const auto record = JsonRecord::Parse(json);
    // The caller gets no half-filled value and can keep the configuration it has.
    if (!record) {
        return std::nullopt;
    }
    // The struct's defaults play no part here: `{}` gives an `ivTime` of 0 and an `ivTag` of
    // false, not 20 and true.
    const auto number = [&](const char* key) { return record->Int(key).value_or(0); };
    const auto flag = [&](const char* key) { return record->Bool(key).value_or(false); };
    // `FullAdTag` and `FullAdTime` are spelled with a capital in the JSON, unlike the fields they
    // fill.
    return AdsTime{
        .ivTime = number("ivTime"),
        .ivTag = flag("ivTag"),
        .bannerTag = flag("bannerTag"),
        .bannerTime = number("bannerTime"),
        .fullAdTag = flag("FullAdTag"),
        .fullAdTime = number("FullAdTime"),
        .messageAdTag = flag("messageAdTag"),
        .messageTime = number("messageTime"),
        .nativeBannerTag = flag("nativeBannerTag"),
        .nativeBannerTime = number("nativeBannerTime"),
        .touchMiss = number("touchMiss"),
        .touchMissValue = number("touchMissValue"),
        .loadIconAd = flag("loadIconAd"),
        .autoivTime = record->Float("autoivTime").value_or(0.0F),
    };
}

void AdsTime::WriteToLog() const {
    Log::Info("插屏时间：{}", ivTime);
    Log::Info("插屏开关：{}", SwitchText(ivTag));
    Log::Info("Banner时间：{}", bannerTime);
    Log::Info("Banner开关：{}", SwitchText(bannerTag));
    Log::Info("NativeBanner时间：{}", nativeBannerTime);
    Log::Info("NativeBanner开关：{}", SwitchText(nativeBannerTag));
    Log::Info("全屏时间：{}", fullAdTime);
    Log::Info("全屏开关：{}", SwitchText(fullAdTag));
    Log::Info("信息流时间：{}", messageTime);
    Log::Info("信息开关：{}", SwitchText(messageAdTag));
    Log::Info("误触阈值：{}", touchMiss);
    Log::Info("误触概率：{}", touchMissValue);
    Log::Info("主动插屏{}", autoivTime);
}

}  // namespace overcoat
