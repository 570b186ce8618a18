#pragma once

#include <string_view>

namespace overcoat {

/// What a first start draws in, from the loading screen to the second match, as
/// tools/record_draw_states.sh wrote it: the game compiles these ahead while its first scene is on
/// show.
constexpr std::string_view kDrawStatesFile = "shaders/draw_states.txt";

/// Has the current run load the loader scene at its next frame, and from there the game.
void StartGame();

/// Whether the loader has handed over to the gameplay scene, and its components have run.
bool IsGameplayLoaded();

}  // namespace overcoat
