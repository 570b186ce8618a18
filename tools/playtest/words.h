#pragma once

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace overcoat::playtest {

/// Throws `std::invalid_argument` unless all of `text` is a finite number.
template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a fitting number");
    }
    return number;
}

/// Reads a script's line word by word. What does not fit throws `std::invalid_argument`.
class Words {
public:
    /// Drops the line's comment.
    explicit Words(std::string_view line);

    bool AtEnd() const { return _rest.empty(); }
    /// Whether exactly one word is left.
    bool AtLast() const;

    std::string Word();
    float Seconds();
    Vec2 Pair();
    /// "on" or "off".
    bool Switch();
    /// All that is left, spaces included.
    std::string Rest();

private:
    std::string _rest;
};

}  // namespace overcoat::playtest
