/*
 * Converts between UTF-8 and whole characters. `DecodeUtf8` takes characters off the front until
 * nothing is left; each step removes at least one byte, so it ends on any input. Both directions
 * share `CountTails`, the number of bytes after the leading one: the encoder picks the form by it,
 * and the decoder refuses a sequence longer than its character needs.
 */
#include "platform/ui/text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace overcoat::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kBitsPerTail = 6;
constexpr unsigned kTailMark = 0x80;
constexpr unsigned kTailBits = 0x3F;
/// The first character that needs one, two and three bytes after its leading byte.
constexpr std::array<char32_t, 3> kFirstWithTails{0x80, 0x800, 0x10000};

int CountTails(char32_t character) {
    return static_cast<int>(std::ranges::upper_bound(kFirstWithTails, character) -
                            kFirstWithTails.begin());
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits count the whole sequence: 0xE4 has three, so two tails; 0x41 has none,
    // which gives -1; a stray tail byte such as 0x80 has one, which gives 0.
    const int tails = std::countl_one(lead) - 1;
    if (tails < 0) {
        return lead;
    }
    if (tails == 0 || static_cast<std::size_t>(tails) > text.size()) {
        return kReplacement;
    }
    char32_t character = lead & (kTailBits >> tails);
    for (const char byte : text.substr(0, tails)) {
        const auto tail = static_cast<unsigned char>(byte);
        if ((tail & ~kTailBits) != kTailMark) {
            return kReplacement;
        }
        character = character << kBitsPerTail | (tail & kTailBits);
    }
    // 0xC0 0x80 carries the value 0, which needs no tail, so it is refused.
    if (CountTails(character) != tails || character > kLastCharacter) {
        return kReplacement;
    }
    // The tails go only now: after a failure they are still in `text`, and each is read afresh.
    text.remove_prefix(tails);
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr std::array<unsigned, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        int tails = CountTails(character);
        // 0x20AC has two tails and becomes 0xE2 0x82 0xAC.
        text += static_cast<char>(kLeadMarks.at(tails) | character >> (kBitsPerTail * tails));
        while (tails-- > 0) {
            text +=
                static_cast<char>(kTailMark | (character >> (kBitsPerTail * tails) & kTailBits));
        }
    }
    return text;
}

}  // namespace overcoat::ui
