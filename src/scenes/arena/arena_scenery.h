#pragma once

#include "platform/render/mesh/mesh_data.h"
#include "scenes/arena/plan/arena_plan.h"

namespace overcoat {

/// What is only there to be seen: the islands' hulls, and the props on blocks and in the sea.
/// A prop's node named "Spinner" keeps turning about its own vertical axis.
void BuildScenery(SceneObject& root, const ArenaPlan& plan, MeshData hull);
/// For meshes below `node` that are only ever drawn, which then hold their vertices on the GPU
/// alone (see `Mesh::KeepVerticesOnGpu`). Models whose vertices are read, such as those that are
/// pictured or blended, must not be among them.
void KeepMeshesOnGpu(const SceneObject& node);

}  // namespace overcoat
