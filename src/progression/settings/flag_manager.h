#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/sprite.h"

namespace overcoat {

/// The flags of `assets/catalogues/flags.json`. Each is named by its lower-case country code.
class FlagManager {
public:
    static constexpr std::string_view kDefaultCode = "default";

    /// The default flag for a code that has none.
    static ui::SpriteRef GetFlagSprite(std::string_view code);
    static ui::SpriteRef GetRandomFlag();
    /// The countries' flags, without the default one.
    static const std::vector<ui::SpriteRef>& Flags();
};

}  // namespace overcoat
