#include "playtest/words.h"

#include <utility>

namespace overcoat::playtest {
namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

}  // namespace

Words::Words(std::string_view line) : _rest(Trimmed(line.substr(0, line.find('#')))) {}

bool Words::AtLast() const {
    return !AtEnd() && _rest.find_first_of(kSpaces) == std::string::npos;
}

std::string Words::Word() {
    const std::string rest = Rest();
    const std::size_t length = std::min(rest.find_first_of(kSpaces), rest.size());
    _rest = Trimmed(rest.substr(length));
    return rest.substr(0, length);
}

float Words::Seconds() {
    constexpr float kLongest = 1e7F;
    const auto seconds = ParseNumber<float>(Word());
    if (seconds < 0.0F || seconds > kLongest) {
        throw std::invalid_argument("the time is out of range");
    }
    return seconds;
}

Vec2 Words::Pair() {
    return {ParseNumber<float>(Word()), ParseNumber<float>(Word())};
}

bool Words::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off") {
        throw std::invalid_argument("say on or off");
    }
    return word == "on";
}

std::string Words::Rest() {
    if (AtEnd()) {
        throw std::invalid_argument("an argument is missing");
    }
    return std::exchange(_rest, {});
}

}  // namespace overcoat::playtest
