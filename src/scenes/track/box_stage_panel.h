#pragma once

#include "scenes/ui/kit.h"

namespace overcoat {

/// The caption that the menu's tutorial shows over its dimmer while it leads to the first box's
/// timer. Switched off.
SceneObject& BuildBoxStagePanel(kit::Parent dimmer);

}  // namespace overcoat
