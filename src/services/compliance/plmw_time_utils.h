#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/device/date_time.h"

namespace overcoat {

/// Time helpers of the real-name layer. Time stamps are Unix seconds.
class PLMWTimeUtils {
public:
    static std::int64_t Now();
    static bool PassedThreeDay(std::int64_t timeStamp);
    static bool LessOneDay(std::int64_t timeStamp);
    /// In local time.
    static DateTime GetDateTime(std::int64_t timeStamp);

    static std::string GetNumber(int number) { return std::to_string(number); }
    /// At least two digits.
    static std::string GetNumberWithZero(int number);
    /// A countdown, as "01:02:03".
    static std::string CounterFomat(int seconds);

    /// Blocks, then tells whether the date of `dateHost` is the device's, both in UTC.
    static void ServerCheck(const std::function<void(bool)>& callback);
};

}  // namespace overcoat
