#pragma once

#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"

namespace overcoat {

/// A service: a quad with positions -1..1 and texture coordinates 0..1, which covers whatever
/// target it is drawn into when the view-projection is the identity.
struct FullTargetQuad {
    MeshPtr mesh = Mesh::Create(shapes::Quad({2.0F, 2.0F}));
};

}  // namespace overcoat
