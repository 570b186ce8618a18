#pragma once

#include "platform/device/date_time.h"

namespace overcoat {

/// The device's calendar clock.
class DeviceClock {
public:
    /// Seconds since 1970 in UTC.
    static double UnixTime();
    static DateTime UtcNow();
    static DateTime LocalNow();
    static DateTime ToLocal(const DateTime& utc);

    /// Sets the clock. From then on it follows the run's frames, and its time zone is UTC.
    static void Set(const DateTime& now);
};

}  // namespace overcoat
