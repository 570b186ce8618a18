#pragma once

#include "scenes/arena/plan/arena_plan.h"

namespace overcoat {

/// The steps that build everything that a plan describes below the arena's top object, which
/// stands at the world's origin, and bake its navigation mesh. Each takes a few milliseconds.
Level::Builder ArenaBuildSteps(const ArenaPlan& plan);

}  // namespace overcoat
