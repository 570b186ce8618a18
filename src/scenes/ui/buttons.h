#pragma once

#include <string>

#include "platform/ui/controls/button.h"
#include "scenes/ui/basics.h"

namespace overcoat::kit {

/// Yellow is for a screen's main action, green for buying, red for leaving, blue for the rest.
enum class Tone { Blue, Yellow, Green, Red, Purple, Navy, Grey };

ui::SpriteRef ButtonSprite(Tone tone);

struct ButtonLook {
    Tone tone = Tone::Blue;
    std::string icon;        ///< A name for `IconSprite`; empty for none.
    std::string caption;     ///< Empty for none.
    float textSize = 0.0F;   ///< 0 to suit the button's height.
    bool iconAbove = false;  ///< The icon stands over the caption, not beside it.
};

/// The button's own object is free to be moved and scaled: only `face`, its child, squashes.
struct ButtonParts {
    Ref<ui::Button> button;
    Ref<ui::Image> face;    ///< The parent for badges and other additions.
    Ref<ui::Image> icon;    ///< Empty without an icon.
    Ref<ui::Text> caption;  ///< Empty without a caption.
};

/// A chunky lipped button that squashes under a finger. `name` is what scripts tap. It keeps its
/// look when it is not interactable, unless given `GreyWhenDisabled`.
ButtonParts Button(Parent parent, std::string name, const ui::Placement& place,
                   const ButtonLook& look);
/// A button with any sprite as its face, or with an unseen face for a null sprite: cards, slots.
ButtonParts SpriteButton(Parent parent, std::string name, const ui::Placement& place,
                         ui::SpriteRef face);
/// The red button with a cross, over the top right corner of its parent.
ButtonParts CloseButton(Parent parent, std::string name = "close");

/// Shows the grey face whenever the button is not interactable.
void GreyWhenDisabled(const ButtonParts& parts);
/// Plays the interface's click when the button is clicked; for buttons whose action has no sound.
void ClickSound(ui::Button& button);

}  // namespace overcoat::kit
