#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace overcoat {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a calendar and a clock. It carries no time zone. The default is the earliest date.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// The reading that lies `seconds` after 1970-01-01 00:00:00.
    static DateTime FromSeconds(std::int64_t seconds);
    /// Reads all of `text` by a `strptime` pattern such as "%d/%m/%Y %H:%M:%S". Impossible dates
    /// give nothing.
    static std::optional<DateTime> ParseExact(std::string_view text, const char* pattern);
    /// Reads the usual forms: year first with "-", "/" or ".", month/day/year, Chinese, and HTTP's.
    static std::optional<DateTime> Parse(std::string_view text);

    bool IsValid() const;
    /// Seconds since 1970-01-01 00:00:00; subtract two of these for a duration.
    std::int64_t ToSeconds() const;
    Weekday DayOfWeek() const;
    bool IsSameDay(const DateTime& other) const;
    /// Writes by a `strftime` pattern.
    std::string Format(const char* pattern) const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace overcoat
