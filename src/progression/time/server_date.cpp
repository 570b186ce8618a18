/*
 * Turns the time server's JSON reply into the stored date text and subtracts such texts. The
 * writing and the parsing spell out the same form separately, so they must change together.
 */
#include "progression/time/server_date.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "platform/device/date_time.h"
#include "platform/web/json_record.h"

namespace overcoat::ServerDate {
namespace {

// About 3.2 years, which a 32-bit int holds with room to spare.
constexpr std::int64_t kLongestSpan = 100'000'000;  ///< Seconds.

std::optional<DateTime> Parse(std::string_view text) {
    return DateTime::ParseExact(text, "%d/%m/%Y %H:%M:%S");
}

}  // namespace

std::optional<std::string> FromJSONToFormat(std::string_view reply) {
    const std::optional<JsonRecord> record = JsonRecord::Parse(reply);
    if (!record) {
        return std::nullopt;
    }
    const auto field = [&](const char* name) { return record->Int(name).value_or(0); };
    return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", field("day"), field("month"),
                       field("year"), field("hour"), field("minute"), field("second"));
}

bool IsDate(std::string_view text) {
    return Parse(text).has_value();
}

int SecondsBetween(std::string_view from, std::string_view to) {
    const std::optional<DateTime> start = Parse(from);
    const std::optional<DateTime> end = Parse(to);
    if (!start || !end) {
        return 0;
    }
    // Positive when `to` is the later: 10:00:00 to 12:00:00 on one day gives 7200. The clamp
    // precedes the cast, as a 64-bit span can exceed an int.
    const std::int64_t span = end->ToSeconds() - start->ToSeconds();
    return static_cast<int>(std::clamp(span, -kLongestSpan, kLongestSpan));
}

}  // namespace overcoat::ServerDate
