#pragma once

#include "scenes/arena/plan/arena_plan.h"

namespace overcoat {

class Water;

// The sea comes in two parts, so that none of it is drawn under an arena's floor.

/// Everything beyond the square that arenas stand in.
Water& BuildOpenSea(SceneObject& parent);

/// The water of that square around one arena's islands, and in its ponds.
MeshRenderer& BuildCoastalSea(SceneObject& parent, const ArenaPlan& plan);

}  // namespace overcoat
