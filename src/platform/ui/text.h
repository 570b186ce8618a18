#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace overcoat::ui {

struct TextLayout;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text and its rectangle come to terms.
enum class TextFit {
    Overflow,    ///< Lines are as long as they are.
    Shrink,      ///< Lines are not wrapped; the letters shrink until they fit the width.
    Wrap,        ///< Lines wrap at the width, and the letters shrink until they fit the height.
    GrowWidth,   ///< The rectangle takes the text's width whenever the text is set.
    GrowHeight,  ///< Lines wrap, and the rectangle takes their height whenever the text is set.
};

struct TextStyle {
    float size = 26.0F;  ///< The height of a Chinese character, in canvas units.
    Color color;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    TextFit fit = TextFit::Shrink;
    float outline = 0.1F;  ///< Thickness as a share of the size; 0 for none.
    Color outlineColor = Color::Hex(0x141834);
    std::vector<SpriteRef> sprites;  ///< What `<sprite index=N>` shows.
};

/// Bold Chinese and Latin text, in UTF-8. It measures at once, with or without a display.
///
/// Markup: `<sprite index=0>` (also `index= 0` and `index=[0]`), `<color=#RRGGBB>..</color>` and
/// `<link="id">..</link>`. Anything else is shown as it stands.
class Text final : public Graphic {
public:
    explicit Text(TextStyle style, std::string markup = {});
    ~Text() override;

    /// Markup that shows `plain` letter for letter. Use it on whatever a player typed.
    static std::string Escape(std::string_view plain);

    /// As it was given to `SetText` or `SetPlainText`.
    const std::string& GetText() const { return _text; }
    void SetText(std::string markup);
    void SetPlainText(std::string plain);

    const TextStyle& Style() const { return _style; }
    void SetFontSize(float size);
    void SetSprites(std::vector<SpriteRef> sprites);

    /// The size of the text as drawn in its present rectangle.
    Vec2 RenderedSize() const;
    /// The size that it would have with no wrapping or shrinking.
    Vec2 PreferredSize() const;
    /// The width of the first `count` characters of a single line, as drawn.
    float WidthOfFirst(std::size_t count) const;
    /// The id of the link under a screen pixel.
    std::optional<std::string> LinkAt(Vec2 pixel) const;

    void Paint(Painter& painter) const override;

private:
    void OnAttach() override;
    void Assign(std::string text, bool isMarkup);
    void Invalidate();
    void PaintLetters(Painter& painter, bool outlines) const;
    const TextLayout& Layout() const;

    TextStyle _style;
    std::string _text;
    bool _isMarkup = true;
    mutable std::unique_ptr<TextLayout> _layout;  ///< Null until somebody needs it.
};

}  // namespace overcoat::ui
