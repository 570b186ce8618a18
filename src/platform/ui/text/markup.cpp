/*
 * Turns UTF-8 text into a flat list of symbols, each stamped with the color and link in force
 * where it stands. `ParseMarkup` cuts its input at each '<', decodes the text before it and offers
 * the tag to `Parser`; if that refuses, the bracket is shown as text. `ParsePlain` feeds the same
 * parser without looking for tags. `EscapeMarkup` writes brackets in the form that `ParseMarkup`
 * reads back as plain ones.
 */
#include "platform/ui/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/ui/text/utf8.h"

namespace overcoat::ui {
namespace {

/// A word joiner after '<' shows as nothing and keeps it from opening a tag.
constexpr std::string_view kLiteralBracket = "<\u2060";

/// What follows `key` in a tag, without the blanks, brackets or quotes around it.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view key) {
    constexpr std::string_view kWrapping = " []\"";
    if (!tag.starts_with(key)) {
        return std::nullopt;
    }
    // When nothing but wrapping follows the key, the search gives `npos`, and the bound turns that
    // into an empty value. `link="shop"` gives `shop`.
    tag.remove_prefix(std::min(tag.find_first_not_of(kWrapping, key.size()), tag.size()));
    return tag.substr(0, tag.find_last_not_of(kWrapping) + 1);
}

// A missing key and an empty value both leave no digits, which `from_chars` refuses. It must also
// stop at the very end, so `12a` is no decimal number.
std::optional<std::uint32_t> NumberOf(std::string_view tag, std::string_view key, int base) {
    const std::string_view digits = ValueOf(tag, key).value_or("");
    const char* end = digits.data() + digits.size();
    std::uint32_t number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

class Parser {
public:
    void AddCharacters(std::string_view text) {
        for (const char32_t character : DecodeUtf8(text)) {
            _text.symbols.push_back({character, std::nullopt, _color, _link});
        }
    }

    /// Takes what stands between '<' and '>'. Returns whether it is a tag.
    bool AddTag(std::string_view tag) {
        constexpr int kDecimal = 10;
        constexpr int kHexadecimal = 16;
        if (const auto index = NumberOf(tag, "sprite index=", kDecimal)) {
            _text.symbols.push_back({0, *index, _color, _link});
        } else if (const auto rgb = NumberOf(tag, "color=#", kHexadecimal)) {
            _color = Color::Hex(*rgb);
        } else if (const auto id = ValueOf(tag, "link=")) {
            _link = _text.links.size();
            _text.links.emplace_back(*id);
        } else if (tag == "/color") {
            // Colors do not nest: closing one leaves none, not the color opened before it.
            _color.reset();
        } else if (tag == "/link") {
            _link.reset();
        } else {
            return false;
        }
        return true;
    }

    StyledText Finish() { return std::move(_text); }

private:
    StyledText _text;
    std::optional<Color> _color;
    std::optional<std::size_t> _link;
};

}  // namespace

StyledText ParsePlain(std::string_view text) {
    Parser parser;
    parser.AddCharacters(text);
    return parser.Finish();
}

StyledText ParseMarkup(std::string_view markup) {
    Parser parser;
    for (std::size_t open = markup.find('<'); open != markup.npos; open = markup.find('<')) {
        parser.AddCharacters(markup.substr(0, open));
        markup.remove_prefix(open);
        const std::size_t close = markup.find('>');
        if (close != markup.npos && parser.AddTag(markup.substr(1, close - 1))) {
            markup.remove_prefix(close + 1);
        } else {
            // Only the bracket is used up and the rest is searched again: in `1 < 2
            // <color=#FF0000>` the first '<' is text and the color tag still counts.
            parser.AddCharacters("<");
            markup.remove_prefix(markup.starts_with(kLiteralBracket) ? kLiteralBracket.size() : 1);
        }
    }
    parser.AddCharacters(markup);
    return parser.Finish();
}

std::string EscapeMarkup(std::string_view plain) {
    std::string markup;
    for (const char byte : plain) {
        // Single bytes can be compared, as no part of a longer UTF-8 sequence equals '<'.
        markup += byte == '<' ? kLiteralBracket : std::string_view(&byte, 1);
    }
    return markup;
}

}  // namespace overcoat::ui
