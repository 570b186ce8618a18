/*
 * Compares and formats time stamps by the device's clock, and checks that clock's date against a
 * server.
 */
#include "services/compliance/plmw_time_utils.h"

#include <fmt/core.h>

#include "foundation/time/net_time.h"
#include "platform/device/device_clock.h"
#include "platform/web/web_request.h"

namespace overcoat {
namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

}  // namespace

std::int64_t PLMWTimeUtils::Now() {
    return DeviceClock::UtcNow().ToSeconds();
}

bool PLMWTimeUtils::PassedThreeDay(std::int64_t timeStamp) {
    // Strictly more: exactly 259200 seconds is not yet past.
    return Now() - timeStamp > 3 * kDaySeconds;
}

bool PLMWTimeUtils::LessOneDay(std::int64_t timeStamp) {
    // A time stamp in the future gives a negative difference and so counts as less than a day.
    return Now() - timeStamp < kDaySeconds;
}

DateTime PLMWTimeUtils::GetDateTime(std::int64_t timeStamp) {
    return DeviceClock::ToLocal(DateTime::FromSeconds(timeStamp));
}

std::string PLMWTimeUtils::GetNumberWithZero(int number) {
    return fmt::format("{:02}", number);
}

std::string PLMWTimeUtils::CounterFomat(int seconds) {
    // 3723 seconds make 62 minutes, shown as "01:02:03". Hours do not wrap at 24: 90000 gives
    // "25:00:00".
    const int minutes = seconds / 60;
    return fmt::format("{:02}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
}

void PLMWTimeUtils::ServerCheck(const std::function<void(bool)>& callback) {
    const auto date = NetTime::DateOf(NetTime::AskDateHost());
    // Without a server date the callback gets false.
    callback(date && date->IsSameDay(DeviceClock::UtcNow()));
}

}  // namespace overcoat
