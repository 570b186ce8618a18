#pragma once

#include <optional>

#include "platform/physics/detail/narrow_phase.h"

namespace overcoat {

/// The nearest contact of a sphere with a triangle, a box or another sphere, worked out exactly.
/// Paint and bullets are spheres, and most of what they meet is the triangles of floors and walls,
/// so this spares the general distance algorithm nearly all of its work. Empty for other pairs.
std::optional<Touching> SphereContact(const ConvexPiece& sphere, const ConvexPiece& obstacle);

}  // namespace overcoat
