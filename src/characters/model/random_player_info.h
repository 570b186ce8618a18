#pragma once

#include <memory>
#include <string>

namespace overcoat {

namespace ui {
class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;
}  // namespace ui

/// The name and flag under which a character is shown.
struct RandomPlayerInfo {
    std::string playerName;
    std::string countryName;
    ui::SpriteRef countrySprite;
};

}  // namespace overcoat
