#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The time server's times, in the form in which they are stored: "dd/MM/yyyy HH:mm:ss".
/// Their time zone does not matter, as only differences are used.
namespace overcoat::ServerDate {

/// Nothing unless `reply` is a JSON object. A field that it lacks counts as 0, which gives no date.
std::optional<std::string> FromJSONToFormat(std::string_view reply);

bool IsDate(std::string_view text);

/// Held within a few years either way; 0 when either text is no date.
int SecondsBetween(std::string_view from, std::string_view to);

}  // namespace overcoat::ServerDate
