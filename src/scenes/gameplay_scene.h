#pragma once

#include <vector>

#include "platform/core/event.h"

namespace overcoat {

/// The steps that build the scene that holds the menu, the arenas and every screen side by side,
/// a frame each.
std::vector<Action> GameplaySceneSteps();

}  // namespace overcoat
