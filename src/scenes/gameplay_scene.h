#pragma once

namespace overcoat {

/// Builds the scene that holds the menu, the arenas and every screen side by side.
void BuildGameplayScene();

}  // namespace overcoat
