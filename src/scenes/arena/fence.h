#pragma once

#include "scenes/arena/plan/arena_plan.h"

namespace overcoat {

/// A fence that only a swimmer gets under, with its `SwimWall`. Paint and sight pass through it.
void BuildFence(SceneObject& parent, const ArenaPlan& plan, const ArenaPlan::Span& fence);

/// Where bots dive and come up again.
ArenaPlan::Span WayUnder(const ArenaPlan::Span& fence);

}  // namespace overcoat
