#pragma once

#include "scenes/arena/mesh/arena_meshes.h"

namespace overcoat {

/// The floors and walls that take paint, and the unseen walls that stop sight and characters.
void BuildSurfaces(SceneObject& root, const ArenaMeshes& meshes);

}  // namespace overcoat
