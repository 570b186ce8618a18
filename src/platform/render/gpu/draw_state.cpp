/*
 * Converts the state of a draw to one line of text and back, and reads whole lists of such lines.
 * Writers and readers share the name tables, so a name changed there changes both directions. Each
 * reader returns false on a word it does not know; `FromLine` turns that into an empty optional,
 * and `ReadDrawStates` into an error with the file name and line number. The readers work on views
 * into the caller's text, and what is kept beyond the call is copied into strings.
 */
#include "platform/render/gpu/draw_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <sstream>

#include "platform/content/content_node.h"

namespace overcoat {
namespace {

// The names in each table must stand in the order of the enum's values, because `NameOf` uses the
// value as an index and `Choose` casts the index back to a value.
constexpr std::array<std::string_view, 6> kBlends{"off",      "alpha",    "premultiplied",
                                                  "additive", "multiply", "max"};
constexpr std::array<std::string_view, 3> kFilters{"nearest", "linear", "mipmaps"};
constexpr std::array<std::string_view, 2> kWraps{"clamp", "repeat"};
constexpr std::array<std::string_view, 2> kLayouts{"mesh", "canvas"};
// Indexed by a bool: false is 0, "off", and true is 1, "on".
constexpr std::array<std::string_view, 2> kSwitch{"off", "on"};
constexpr std::string_view kPowerOfTwo = "pot";
constexpr std::string_view kOtherSize = "npot";

template <class T, std::size_t N>
std::string_view NameOf(T value, const std::array<std::string_view, N>& names) {
    // `at` throws for a value that has no name in the table.
    return names.at(static_cast<std::size_t>(value));
}

template <class T, std::size_t N>
bool Choose(T& field, std::string_view name, const std::array<std::string_view, N>& names) {
    // The position is the value: "additive" is the fourth of `kBlends`, so it gives 3. After an
    // unknown name the field holds nothing meaningful, and the caller must discard the state, as
    // `FromLine` does.
    const auto* found = std::ranges::find(names, name);
    field = static_cast<T>(found - names.begin());
    return found != names.end();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        // Without a further separator `find` gives `npos`, and the minimum makes the rest of the
        // text the last part. So "a,,b" gives "a", "" and "b", while "a," gives only "a", and
        // empty text gives no parts.
        const std::size_t end = std::min(text.find(separator), text.size());
        parts.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::string TargetText(const DrawTarget& target) {
    if (target.isWindow) {
        return "window";
    }
    std::string text = "texture";
    text += target.hasDepth ? "+depth" : "";
    text += target.multisampled ? "+multisampled" : "";
    text += target.readableDepth ? "+readable_depth" : "";
    return text;
}

bool ReadTarget(DrawTarget& target, std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '+');
    // Starts from a target with no options, so the flags hold only what this text names.
    target = {.isWindow = text == "window"};
    if (target.isWindow) {
        return true;
    }
    if (parts.empty() || parts.front() != "texture") {
        return false;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // Anything that is neither of the first two words picks `readableDepth` for now; the check
        // below rejects unknown words before the flag is set.
        bool& flag = parts[i] == "depth"          ? target.hasDepth
                     : parts[i] == "multisampled" ? target.multisampled
                                                  : target.readableDepth;
        if (parts[i] != "depth" && parts[i] != "multisampled" && parts[i] != "readable_depth") {
            return false;
        }
        flag = true;
    }
    return true;
}

std::string TextureText(const SampledTexture& texture) {
    // The order is kind, width, height, filter, wrap, and `ReadTexture` relies on it. A colour
    // texture of 256 by 100, linear and clamped, gives "colour+pot+npot+linear+clamp".
    return fmt::format("{}+{}+{}+{}+{}", texture.isDepth ? "depth" : "colour",
                       texture.isPowerOfTwoWide ? kPowerOfTwo : kOtherSize,
                       texture.isPowerOfTwoHigh ? kPowerOfTwo : kOtherSize,
                       NameOf(texture.sampling.filter, kFilters),
                       NameOf(texture.sampling.wrap, kWraps));
}

bool ReadSize(bool& isPowerOfTwo, std::string_view text) {
    isPowerOfTwo = text == kPowerOfTwo;
    return isPowerOfTwo || text == kOtherSize;
}

bool ReadTexture(SampledTexture& texture, std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '+');
    constexpr std::size_t kParts = 5;
    if (parts.size() != kParts || (parts[0] != "depth" && parts[0] != "colour")) {
        return false;
    }
    texture.isDepth = parts[0] == "depth";
    return ReadSize(texture.isPowerOfTwoWide, parts[1]) &&
           ReadSize(texture.isPowerOfTwoHigh, parts[2]) &&
           Choose(texture.sampling.filter, parts[3], kFilters) &&
           Choose(texture.sampling.wrap, parts[4], kWraps);
}

bool ReadKeywords(std::vector<std::pair<std::string, int>>& keywords, std::string_view text) {
    for (const std::string_view keyword : Split(text, ',')) {
        const std::size_t colon = keyword.find(':');
        int value = 0;
        // A keyword needs a name and a colon: "RIM" and ":1" both fail.
        if (colon == std::string_view::npos || colon == 0) {
            return false;
        }
        const std::string_view number = keyword.substr(colon + 1);
        const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
        // The number must fill all that follows the first colon, so "RIM:", "RIM:1x" and a value
        // too large for an int are refused.
        if (error != std::errc{} || end != number.end()) {
            return false;
        }
        keywords.emplace_back(keyword.substr(0, colon), value);
    }
    return true;
}

bool ReadWord(DrawState& state, std::string_view key, std::string_view value) {
    // A key that comes twice overwrites the earlier value, except that keywords and textures are
    // appended. Texture words therefore have to come in the order of the sampler units.
    if (key == "shader") {
        state.shader = value;
        return !value.empty();
    }
    if (key == "keywords") {
        return ReadKeywords(state.keywords, value);
    }
    if (key == "blend") {
        return Choose(state.blend, value, kBlends);
    }
    if (key == "depth_test") {
        return Choose(state.depthTest, value, kSwitch);
    }
    if (key == "depth_write") {
        return Choose(state.depthWrite, value, kSwitch);
    }
    if (key == "target") {
        return ReadTarget(state.target, value);
    }
    if (key == "layout") {
        return Choose(state.layout, value, kLayouts);
    }
    // For an unknown key the `&&` stops before `emplace_back`, so no empty texture is added.
    return key == "texture" && ReadTexture(state.textures.emplace_back(), value);
}

}  // namespace

SampledTexture SampledTexture::Of(const Texture& texture) {
    // A size is a power of two when exactly one bit is set: 256 is, 100 is not, and 1 counts as
    // one.
    return {texture.IsDepth(), std::has_single_bit(static_cast<unsigned>(texture.Width())),
            std::has_single_bit(static_cast<unsigned>(texture.Height())), texture.GetSampling()};
}

std::string DrawState::ToLine() const {
    std::string line = fmt::format("shader={}", shader);
    // The word is left out when there are no keywords, and `FromLine` then leaves the list empty,
    // so the state reads back equal.
    if (!keywords.empty()) {
        std::vector<std::string> words;
        for (const auto& [keyword, value] : keywords) {
            words.push_back(fmt::format("{}:{}", keyword, value));
        }
        line += fmt::format(" keywords={}", fmt::join(words, ","));
    }
    line += fmt::format(" blend={} depth_test={} depth_write={} target={} layout={}",
                        NameOf(blend, kBlends), NameOf(depthTest, kSwitch),
                        NameOf(depthWrite, kSwitch), TargetText(target), NameOf(layout, kLayouts));
    for (const SampledTexture& texture : textures) {
        line += fmt::format(" texture={}", TextureText(texture));
    }
    return line;
}

std::optional<DrawState> DrawState::FromLine(std::string_view line) {
    DrawState state;
    std::istringstream words{std::string(line)};
    std::string word;
    while (words >> word) {
        // Words are parted at white space, so no name or value may contain any. Only the first
        // equals sign counts.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos ||
            !ReadWord(state, std::string_view(word).substr(0, equals),
                      std::string_view(word).substr(equals + 1))) {
            return std::nullopt;
        }
    }
    // The shader is the one word that must be there; the others keep the defaults of `DrawState`
    // when left out.
    if (state.shader.empty()) {
        return std::nullopt;
    }
    return state;
}

bool DrawStateList::Holds(const DrawState& state) const {
    // Equality covers the order of keywords and textures too.
    return std::ranges::find(states, state) != states.end();
}

DrawStateList ReadDrawStates(std::string_view text, std::string_view fileName) {
    DrawStateList list;
    std::optional<std::size_t> needed;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Skipped lines count as well, so the number in an error matches the line in the file.
        ++number;
        // For a line of blanks alone `find_last_not_of` gives `npos`, which plus 1 wraps to 0 and
        // leaves the line empty. Stripping the carriage return lets files with Windows line ends
        // through.
        line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // A second `later` falls through to `FromLine`, which refuses it for want of an equals
        // sign.
        if (line == kLaterLine && !needed) {
            needed = list.states.size();
            continue;
        }
        std::optional<DrawState> state = DrawState::FromLine(line);
        if (!state) {
            throw ContentError(fmt::format("{}:{}: not a draw state: {}", fileName, number, line));
        }
        list.states.push_back(std::move(*state));
    }
    // Two states, `later` and one more state give a `needed` of 2 out of 3.
    list.needed = needed.value_or(list.states.size());
    return list;
}

}  // namespace overcoat
