#pragma once

#include <string>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/ui/text.h"
#include "platform/ui/text/markup.h"

namespace overcoat::ui {

struct PlacedSymbol {
    Symbol symbol;
    Rect cell;  ///< As wide as its advance and as high as its line, from the box's bottom left.
};

/// A text set into a box, in canvas units.
struct TextLayout {
    Vec2 box;
    float fontSize = 0.0F;  ///< After any shrinking.
    Vec2 size;
    std::vector<PlacedSymbol> symbols;
    std::vector<std::string> links;
};

/// A box without a width limits nothing.
TextLayout LayOutText(const StyledText& text, const TextStyle& style, Vec2 box);

}  // namespace overcoat::ui
