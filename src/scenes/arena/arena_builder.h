#pragma once

#include "scenes/arena/plan/arena_plan.h"

namespace overcoat {

/// Builds everything that a plan describes below `root`, which stands at the world's origin, and
/// bakes its navigation mesh.
Level::Scenery BuildArenaObjects(SceneObject& root, const ArenaPlan& plan);

}  // namespace overcoat
