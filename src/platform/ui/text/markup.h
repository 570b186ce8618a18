#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace overcoat::ui {

/// A character or an inline sprite, with what the tags around it say.
struct Symbol {
    char32_t character = 0;
    std::optional<std::size_t> sprite;  ///< An index into the text's sprites.
    std::optional<Color> color;
    std::optional<std::size_t> link;  ///< An index into `StyledText::links`.
};

struct StyledText {
    std::vector<Symbol> symbols;
    std::vector<std::string> links;
};

StyledText ParsePlain(std::string_view text);
/// The tags are listed at `Text`.
StyledText ParseMarkup(std::string_view markup);
std::string EscapeMarkup(std::string_view plain);

}  // namespace overcoat::ui
