#pragma once

#include "paint/effects/mesh_animator.h"
#include "platform/content/content_fields.h"

namespace overcoat {

/// The form of a burst of paint over its life: a ball that swells and goes, a crown that opens and
/// sinks, and drops that fly. Lengths are in units; what is 0 is left out.
struct BurstShape {
    int frames = 16;
    Vec3 axis = Vec3::Up();  ///< Where it sprays.
    float core = 0.0F;       ///< The ball's greatest radius.
    Vec2 crown;              ///< Its greatest radius and height.
    int drops = 0;
    float dropSize = 0.3F;   ///< The radius of the largest.
    Vec2 cone{0.0F, 60.0F};  ///< The least and the most degrees between a drop's way and the axis.
    float reach = 3.0F;      ///< How far the fastest drop flies.
    float fall = 0.0F;       ///< How far drops have sunk against the axis by the end.

    OPTIONAL_CONTENT_FIELDS(frames, axis, core, crown, drops, dropSize, cone, reach, fall)
    void Check(const ContentNode& node) const;
};

FramedMesh BuildBurstMeshes(const BurstShape& shape);

/// Some different clusters of small drops, about half a unit across.
std::vector<std::shared_ptr<Mesh>> BuildBlobMeshes();

}  // namespace overcoat
