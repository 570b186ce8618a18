#pragma once

#include <memory>

/// The parts of the UI toolkit that the menus' components refer to.
namespace overcoat::ui {

class Button;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace overcoat::ui
