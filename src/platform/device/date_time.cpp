/*
 * Converts between calendar fields, seconds since 1970 and text. Seconds are turned into fields
 * with `gmtime_r` and back with `std::chrono`, so the machine's time zone plays no part. `Parse`
 * tries its patterns through `ParseExact`, which accepts a reading only if `IsValid` does.
 */
#include "platform/device/date_time.h"

#include <array>
#include <chrono>
#include <ctime>

namespace overcoat {
namespace {

constexpr int kFirstTmYear = 1900;
constexpr int kLastYear = 9999;

constexpr std::array kDatePatterns = {"%Y-%m-%d", "%m/%d/%Y",     "%Y/%m/%d",
                                      "%Y.%m.%d", "%Y年%m月%d日", "%a, %d %b %Y"};
constexpr std::array kTimePatterns = {"",          " %H:%M",    " %H:%M:%S", " %H:%M:%S GMT",
                                      "T%H:%M:%S", "T%H:%M:%SZ"};

std::chrono::year_month_day ToCalendar(const DateTime& date) {
    return std::chrono::year(date.year) / date.month / date.day;
}

DateTime FromFields(const std::tm& fields) {
    // `tm` counts years from 1900 and months from 0: March 2024 is held as 124 and 2.
    return {fields.tm_year + kFirstTmYear,
            fields.tm_mon + 1,
            fields.tm_mday,
            fields.tm_hour,
            fields.tm_min,
            fields.tm_sec};
}

std::tm ToFields(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm fields{};
    gmtime_r(&time, &fields);
    return fields;
}

bool IsWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    return FromFields(ToFields(seconds));
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, const char* pattern) {
    const std::string terminated(text);
    // Fields that the pattern leaves out stay zero, so a pattern without a day gives day 0, which
    // `IsValid` refuses.
    std::tm fields{};
    // `strptime` returns the place where it stopped, or null on a mismatch. Comparing that with
    // the end refuses leftover text too.
    if (strptime(terminated.c_str(), pattern, &fields) != terminated.c_str() + terminated.size()) {
        return std::nullopt;
    }
    const DateTime date = FromFields(fields);
    return date.IsValid() ? std::optional(date) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Every date form is tried with every time form. "2024-05-06 07:08" fails with the empty time
    // form, since text is left over, and passes with the next. "03/04/2024" is read as March 4.
    for (const std::string date : kDatePatterns) {
        for (const char* time : kTimePatterns) {
            if (const auto parsed = ParseExact(text, (date + time).c_str())) {
                return parsed;
            }
        }
    }
    return std::nullopt;
}

bool DateTime::IsValid() const {
    // The ranges are tested first because the `std::chrono` types hold months and days in small
    // integers, which cannot keep every `int`. `ok` then refuses dates such as February 30.
    return IsWithin(year, 1, kLastYear) && IsWithin(month, 1, 12) && IsWithin(day, 1, 31) &&
           ToCalendar(*this).ok() && IsWithin(hour, 0, 23) && IsWithin(minute, 0, 59) &&
           IsWithin(second, 0, 59);
}

std::int64_t DateTime::ToSeconds() const {
    const auto time = std::chrono::sys_days(ToCalendar(*this)) + std::chrono::hours(hour) +
                      std::chrono::minutes(minute) + std::chrono::seconds(second);
    return time.time_since_epoch().count();
}

Weekday DateTime::DayOfWeek() const {
    // `c_encoding` counts from Sunday as 0, so the order of `Weekday` must stay as it is.
    return static_cast<Weekday>(std::chrono::weekday(ToCalendar(*this)).c_encoding());
}

bool DateTime::IsSameDay(const DateTime& other) const {
    return year == other.year && month == other.month && day == other.day;
}

std::string DateTime::Format(const char* pattern) const {
    // The detour through seconds also fills in the weekday and the day of the year, which patterns
    // such as "%a" need.
    const std::tm fields = ToFields(ToSeconds());
    std::array<char, 128> text{};
    // `strftime` returns 0 when the result and its terminating zero do not fit in the buffer, and
    // the text is then empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace overcoat
