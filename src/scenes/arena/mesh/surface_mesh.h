#pragma once

#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/mesh/mesh_data.h"

namespace overcoat {

/// Collects the geometry of one paintable surface, and lays it out in the surface's paint mask at
/// the same number of texels per unit everywhere.
class SurfaceMesh {
public:
    static constexpr float kTexelsPerUnit = 4.0F;

    /// A plane in the world, with two axes of length 1 at right angles.
    struct Plane {
        Vec3 origin;
        Vec3 uAxis;
        Vec3 vAxis;
    };

    struct Layout {
        MeshData mesh;
        /// What brushes are drawn on: a flat quad for each patch, with a margin around it, so that
        /// no blank texel bleeds into the seams.
        MeshData canvas;
        int textureSize = 0;
    };

    /// Adds triangles that take the paint of the nearest point of `plane`.
    void AddPatch(MeshData patch, const Plane& plane);
    bool IsEmpty() const { return _patches.empty(); }

    Layout LayOut() const;

private:
    struct Patch {
        MeshData mesh;  ///< Its texture coordinates are still units along the plane's axes.
        Plane plane;
        Rect area;  ///< In those units, with the margin.
    };

    /// The corner of each patch in texels; nothing when they do not fit.
    std::vector<Vec2> Pack(float textureSize) const;

    std::vector<Patch> _patches;
};

}  // namespace overcoat
