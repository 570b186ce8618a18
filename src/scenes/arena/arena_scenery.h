#pragma once

#include "platform/render/mesh/mesh_data.h"
#include "scenes/arena/plan/arena_plan.h"

namespace overcoat {

/// What is only there to be seen: the islands' hulls, and the props on blocks and in the sea.
/// A prop's node named "Spinner" keeps turning about its own vertical axis.
void BuildScenery(SceneObject& root, const ArenaPlan& plan, MeshData hull);

}  // namespace overcoat
