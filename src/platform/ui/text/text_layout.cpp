#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/core/runtime.h"
#include "platform/ui/text/fonts.h"

namespace overcoat::ui {
namespace {

// Lengths in this file are shares of the font size until they are placed.
constexpr float kLineHeight = 1.3F;
constexpr float kSpriteAdvance = 1.3F;
constexpr float kOutlineTracking = 0.3F;  ///< The share of the outline that parts the letters.
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestWrapped = 0.4F;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

constexpr char32_t kFirstChinese = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U" ，。、；：！？）》」』】”’…,.;:!?)%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘(";

/// The symbols from `first` up to `end`.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0.0F;
};

std::vector<float> Advances(const std::vector<Symbol>& symbols, const TextStyle& style) {
    std::vector<float> advances;
    for (const Symbol& symbol : symbols) {
        if (symbol.sprite) {
            advances.push_back(kSpriteAdvance);
        } else if (symbol.character < U' ') {
            advances.push_back(0.0F);
        } else {
            const float tracking = style.outline * kOutlineTracking;
            advances.push_back(Runtime::Service<Fonts>().Advance(symbol.character) + tracking);
        }
    }
    return advances;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos ||
        kNeverEndsLine.find(before) != kNeverEndsLine.npos) {
        return false;
    }
    return before == U' ' || before >= kFirstChinese || after >= kFirstChinese;
}

/// The longest line from `first` that fits; a word that is too long for any line is cut.
Line TakeLine(const std::vector<Symbol>& symbols, const std::vector<float>& advances,
              std::size_t first, float limit) {
    Line line{first, first};
    std::optional<Line> lastBreak;
    float inkWidth = 0.0F;  // Without the blanks at the end.
    for (; line.end < symbols.size(); ++line.end) {
        const char32_t character = symbols[line.end].character;
        if (character == U'\n') {
            return {first, line.end + 1, line.width};
        }
        if (line.end > first && MayBreakBetween(symbols[line.end - 1].character, character)) {
            lastBreak = Line{first, line.end, inkWidth};
        }
        if (line.end > first && character != U' ' && line.width + advances[line.end] > limit) {
            return lastBreak.value_or(line);
        }
        line.width += advances[line.end];
        inkWidth = character != U' ' ? line.width : inkWidth;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Symbol>& symbols, const std::vector<float>& advances,
                             float limit) {
    std::vector<Line> lines;
    for (std::size_t first = 0; first < symbols.size(); first = lines.back().end) {
        lines.push_back(TakeLine(symbols, advances, first, limit));
    }
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    Vec2 extent{0.0F, static_cast<float>(lines.size()) * kLineHeight};
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
    }
    return extent;
}

/// Breaks the lines and settles `layout.fontSize`, as the style's fit asks.
std::vector<Line> Fit(const StyledText& text, const std::vector<float>& advances, TextFit fit,
                      TextLayout& layout) {
    const float width = layout.box.x > 0.0F ? layout.box.x : kUnlimited;
    const bool wraps = fit == TextFit::Wrap || fit == TextFit::GrowHeight;
    float& size = layout.fontSize;
    std::vector<Line> lines = BreakLines(text.symbols, advances, wraps ? width / size : kUnlimited);
    if (fit == TextFit::Shrink && Extent(lines).x * size > width) {
        size = width / Extent(lines).x;
    }
    const float smallest = size * kSmallestWrapped;
    // The gap above the first line and below the last may stand outside the box.
    while (fit == TextFit::Wrap && lines.size() > 1 && size > smallest &&
           (Extent(lines).y - kLineHeight + 1.0F) * size > layout.box.y) {
        size *= kShrinkStep;
        lines = BreakLines(text.symbols, advances, width / size);
    }
    return lines;
}

}  // namespace

TextLayout LayOutText(const StyledText& text, const TextStyle& style, Vec2 box) {
    TextLayout layout{.box = box, .fontSize = style.size, .links = text.links};
    const std::vector<float> advances = Advances(text.symbols, style);
    const std::vector<Line> lines = Fit(text, advances, style.fit, layout);
    const float size = layout.fontSize;
    layout.size = Extent(lines) * size;

    // Both enumerations count in halves: none, half or all of the free room goes in front.
    const Vec2 share =
        Vec2{static_cast<float>(style.align), static_cast<float>(style.verticalAlign)} / 2.0F;
    float top = box.y - (box.y - layout.size.y) * share.y;
    for (const Line& line : lines) {
        const float bottom = top - kLineHeight * size;
        float left = (box.x - line.width * size) * share.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const float right = left + advances[i] * size;
            layout.symbols.push_back({text.symbols[i], {{left, bottom}, {right, top}}});
            left = right;
        }
        top = bottom;
    }
    return layout;
}

}  // namespace overcoat::ui
