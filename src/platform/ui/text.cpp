/*
 * Turns a string into placed symbols and paints them as outlined letters and small pictures. The
 * string is parsed and laid out for the rectangle's present size, and Layout keeps the result for
 * measuring, finding links and painting. Whatever changes the text or the font size goes through
 * Invalidate, which drops that result and, for the growing fits, resizes the rectangle at once.
 */
#include "platform/ui/text.h"

#include <utility>

#include "platform/ui/draw/painter.h"
#include "platform/ui/text/text_layout.h"

namespace overcoat::ui {
namespace {

// Shares of the font size.
constexpr float kBaselineBelowMiddle = 0.37F;
constexpr float kSpriteSize = 1.2F;
/// The outline is drawn again this many thicknesses lower, as a lip.
constexpr float kLipDrop = 0.6F;

StyledText Parse(const std::string& text, bool isMarkup) {
    return isMarkup ? ParseMarkup(text) : ParsePlain(text);
}

}  // namespace

// The base is built before the members, so the color is read before the style is moved away.
Text::Text(TextStyle style, std::string markup)
    : Graphic(style.color), _style(std::move(style)), _text(std::move(markup)) {}

// Defined here because deleting the layout needs the whole of TextLayout, which the header only
// declares.
Text::~Text() = default;

std::string Text::Escape(std::string_view plain) {
    return EscapeMarkup(plain);
}

void Text::SetText(std::string markup) {
    Assign(std::move(markup), true);
}

void Text::SetPlainText(std::string plain) {
    Assign(std::move(plain), false);
}

void Text::SetFontSize(float size) {
    _style.size = size;
    Invalidate();
}

void Text::SetSprites(std::vector<SpriteRef> sprites) {
    _style.sprites = std::move(sprites);
}

Vec2 Text::RenderedSize() const {
    return Layout().size;
}

Vec2 Text::PreferredSize() const {
    return LayOutText(Parse(_text, _isMarkup), _style, {}).size;
}

float Text::WidthOfFirst(std::size_t count) const {
    const std::vector<PlacedSymbol>& symbols = Layout().symbols;
    count = std::min(count, symbols.size());
    // Measured from edge to edge of the cells: with cells from 10 to 22 and 22 to 30, two
    // characters are 20 wide. A count beyond the text means all of it.
    return count > 0 ? symbols[count - 1].cell.max.x - symbols.front().cell.min.x : 0.0F;
}

std::optional<std::string> Text::LinkAt(Vec2 pixel) const {
    // Cells are measured from the rectangle's bottom left corner, but local points from its pivot.
    // In a centered box of 100 by 40, the local point (0, 0) becomes (50, 20).
    const Vec2 point = Rectangle().ScreenToLocal(pixel) - Rectangle().LocalRect().min;
    const TextLayout& layout = Layout();
    for (const auto& [symbol, cell] : layout.symbols) {
        if (symbol.link && cell.Contains(point)) {
            return layout.links.at(*symbol.link);
        }
    }
    return std::nullopt;
}

void Text::Paint(Painter& painter) const {
    // All outlines go first, so that none cuts into the letter before it.
    if (_style.outline > 0.0F) {
        PaintLetters(painter, true);
    }
    PaintLetters(painter, false);

    const TextLayout& layout = Layout();
    const Vec2 half = Vec2::One() * (layout.fontSize * kSpriteSize / 2.0F);
    for (const auto& [symbol, cell] : layout.symbols) {
        // The index comes from the markup, so it may lie beyond the list or name an empty entry;
        // then nothing is drawn.
        if (symbol.sprite && *symbol.sprite < _style.sprites.size() &&
            _style.sprites[*symbol.sprite]) {
            const Vec2 center = Rectangle().LocalRect().min + cell.Center();
            // White keeps the picture's own colors; only the text's alpha is taken, so that both
            // fade together.
            painter.Quad(painter.Picture(_style.sprites[*symbol.sprite], half * 2.0F),
                         {center - half, center + half}, Color::White().WithAlpha(GetColor().a));
        }
    }
}

void Text::PaintLetters(Painter& painter, bool outlines) const {
    const TextLayout& layout = Layout();
    const float size = layout.fontSize;
    const Vec2 corner = Rectangle().LocalRect().min;
    const Color fade = Color::White().WithAlpha(GetColor().a);
    for (const auto& [symbol, cell] : layout.symbols) {
        if (symbol.character <= U' ' || !painter.MayShow({corner + cell.min, corner + cell.max})) {
            continue;
        }
        const Vec2 pen = corner + Vec2{cell.min.x, cell.Center().y - kBaselineBelowMiddle * size};
        if (outlines) {
            const Letter outline{symbol.character, size, _style.outline};
            // At size 20 and an outline of 0.1, the lip lies 1.2 units lower.
            const Vec2 lip{0.0F, -kLipDrop * _style.outline * size};
            painter.Glyph(outline, pen + lip, _style.outlineColor * fade);
            painter.Glyph(outline, pen, _style.outlineColor * fade);
        } else {
            painter.Glyph({symbol.character, size}, pen,
                          symbol.color ? *symbol.color * fade : GetColor());
        }
    }
}

// The fitting needs a rectangle, which needs an object, so the constructor leaves it until here.
void Text::OnAttach() {
    Invalidate();
}

void Text::Assign(std::string text, bool isMarkup) {
    if (text != _text || isMarkup != _isMarkup) {
        _text = std::move(text);
        _isMarkup = isMarkup;
        Invalidate();
    }
}

void Text::Invalidate() {
    _layout.reset();
    if (_style.fit == TextFit::GrowWidth) {
        // The new width makes the box differ from the one just laid out, so the next call of
        // Layout does its work again.
        Rectangle().SetWidth(RenderedSize().x);
    } else if (_style.fit == TextFit::GrowHeight) {
        Rectangle().SetHeight(RenderedSize().y);
    }
}

const TextLayout& Text::Layout() const {
    const Vec2 box = Rectangle().Size();
    // Only the box is compared, so other changes that affect the layout must reset it themselves.
    if (!_layout || _layout->box != box) {
        _layout = std::make_unique<TextLayout>(LayOutText(Parse(_text, _isMarkup), _style, box));
    }
    return *_layout;
}

}  // namespace overcoat::ui
