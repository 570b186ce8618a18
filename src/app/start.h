#pragma once

namespace overcoat {

/// Has the current run load the loader scene at its next frame, and from there the game.
void StartGame();

/// Whether the loader has handed over to the gameplay scene, and its components have run.
bool IsGameplayLoaded();

}  // namespace overcoat
