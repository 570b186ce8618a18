#pragma once

#include <string_view>

#include "platform/render/gpu/draw_state.h"
#include "platform/render/render_settings.h"

namespace overcoat {

/// Each state that the game draws in on a quality, in the order first drawn, as
/// tools/record_draw_states.sh wrote it from a run that plays all of the game: the game compiles
/// these ahead from its first frame on.
std::string_view DrawStatesFile(QualityLevel quality);
/// Those of the quality that the device gets.
DrawStateList DrawStatesOfDevice();

/// Has the current run load the loader scene at its next frame, and from there the game.
void StartGame();

/// Whether the loader has handed over to the gameplay scene, and its components have run.
bool IsGameplayLoaded();

}  // namespace overcoat
