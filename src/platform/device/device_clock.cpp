/*
 * Tells the date and time from the system clock until `Set` is called, and from then on from the
 * run's unscaled frame time. `UtcNow` and `LocalNow` both build on `UnixTime`.
 */
#include "platform/device/device_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace overcoat {
namespace {

struct ClockState {
    /// Once the clock has been set, the Unix time at which the run began.
    std::optional<double> runStart;
};

std::optional<double>& RunStart() {
    return Runtime::Service<ClockState>().runStart;
}

double RunTime() {
    return Runtime::Service<FrameClock>().unscaledNow;
}

}  // namespace

double DeviceClock::UnixTime() {
    if (RunStart()) {
        return *RunStart() + RunTime();
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

DateTime DeviceClock::UtcNow() {
    // Rounds down before 1970 as well, where a plain cast would round towards zero.
    return DateTime::FromSeconds(static_cast<std::int64_t>(std::floor(UnixTime())));
}

DateTime DeviceClock::LocalNow() {
    return ToLocal(UtcNow());
}

DateTime DeviceClock::ToLocal(const DateTime& utc) {
    const std::time_t seconds = utc.ToSeconds();
    std::tm fields{};
    // A clock that has been set stays in UTC, and so does a time that cannot be converted.
    if (RunStart() || localtime_r(&seconds, &fields) == nullptr) {
        return utc;
    }
    return DateTime::FromSeconds(seconds + fields.tm_gmtoff);
}

void DeviceClock::Set(const DateTime& now) {
    // Setting 1000 at run time 5 stores 995, so at run time 8 the clock reads 1003.
    RunStart() = static_cast<double>(now.ToSeconds()) - RunTime();
}

}  // namespace overcoat
