#pragma once

#include <string>
#include <string_view>

#include "platform/ui/controls/button.h"
#include "scenes/ui/basics.h"

namespace overcoat::kit {

/// A navy panel, which fingers do not pass through.
ui::Image& Panel(Parent parent, const ui::Placement& place);
/// Darkens its whole parent and shields what lies behind.
ui::Image& Dimmer(Parent parent);
/// An opaque, shielding background for a whole screen: a colour with a faint pattern of splats.
ui::Image& Wallpaper(Parent parent, Color color = theme::kBlue);

struct RibbonParts {
    Ref<ui::Image> ribbon;
    Ref<ui::Text> text;
};

/// A banner with folded ends; at its best 64 to 110 high.
RibbonParts Ribbon(Parent parent, std::string text, const ui::Placement& place,
                   Color color = theme::kBlue);

struct DialogLook {
    std::string title;
    std::string icon;  ///< Beside the title; empty for none.
    Vec2 size{560, 400};
    std::string closeName = "close";  ///< Empty for no close button.
    bool dimmed = true;
    bool popsIn = true;  ///< Off for a dialog whose owner scales the panel.
};

struct DialogParts {
    Ref<SceneObject> root;  ///< Holds the dimmer and the panel. It starts active.
    Ref<ui::RectTransform> panel;
    Ref<ui::RectTransform> body;  ///< The panel below the title, less 24 at the other edges.
    Ref<ui::Text> title;
    Ref<ui::Button> close;  ///< Not wired to anything.
};

/// A centred panel with a title bar 76 high.
DialogParts Dialog(Parent parent, std::string name, const DialogLook& look);

struct PillParts {
    Ref<ui::Image> pill;
    Ref<ui::Image> icon;
    Ref<ui::Text> text;
};

/// A dark capsule with an icon over its left end: a counter of coins or cups.
PillParts Pill(Parent parent, std::string_view icon, std::string text, const ui::Placement& place);

struct BarParts {
    Ref<ui::Image> track;
    Ref<ui::Image> fill;  ///< Stretched over its own parent: set its fill amount or right offset.
    Ref<ui::Text> text;   ///< Centred, and empty at first.
};

/// A progress bar, full at first.
BarParts ProgressBar(Parent parent, const ui::Placement& place, Color color = theme::kGreen);

}  // namespace overcoat::kit
