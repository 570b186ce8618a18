#pragma once

#include "scenes/ui/kit.h"

namespace overcoat {

/// Sets the pattern of a `kit::Wallpaper` scrolling without end, as `tuning/menu.json` says.
void ScrollPattern(const ui::Image& wallpaper);

/// The player's flag and name on a pill whose right end stays `rightMargin` from the right of
/// `area`, and which grows to the left with the name. Returns the pill's button, named "profile".
kit::ButtonParts BuildNamePlate(SceneObject& area, float rightMargin);

}  // namespace overcoat
