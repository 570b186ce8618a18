#pragma once

#include <map>

#include "scenes/arena/mesh/surface_mesh.h"
#include "scenes/arena/plan/arena_plan.h"

namespace overcoat {

/// All the still geometry of an arena, in world space, merged into as few meshes as paint allows.
struct ArenaMeshes {
    /// One surface for each storey, by its height; a ramp belongs to the deck that it leads to.
    std::map<float, SurfaceMesh> floors;
    /// The blocks, and the sides of decks and ramps.
    SurfaceMesh cover;
    /// The low walls along shores and ponds, tinted by the arena's border colour.
    SurfaceMesh borders;
    /// What is seen of the islands below their borders.
    MeshData hull;
    /// Unseen walls above the borders.
    MeshData barrier;

    /// How far the hull stands out from a shore.
    static constexpr float kHullReach = 2.2F;

    static ArenaMeshes Build(const ArenaPlan& plan);
};

}  // namespace overcoat
