#pragma once

#include <string>
#include <string_view>

namespace overcoat::ui {

/// Each byte that is not part of a sound sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace overcoat::ui
