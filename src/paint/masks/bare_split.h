#pragma once

#include "paint/masks/mask_map.h"
#include "platform/render/resources.h"

namespace overcoat {

/// Splits a floor into the tiles that paint may have reached and the rest. A software renderer
/// runs the whole paint shader on every texel that it is given, so the rest takes a material
/// that only draws the bare floor. Submesh 0 holds the painted tiles and submesh 1 the bare ones.
class BareSplit {
public:
    /// `mesh` is the surface's own, in its own space.
    explicit BareSplit(const MeshData& mesh);

    /// No paint anywhere: the whole surface bare.
    MeshPtr Reset();
    /// Paint may now lie in `tiles`. The new mesh, when the split has to move; else null.
    MeshPtr Reach(const TileBits& tiles);

private:
    MeshPtr Split() const;

    MaskMap _map;
    /// Where paint may lie, one tile further all round: a texel that a brush reaches is sampled
    /// from its neighbours too.
    TileBits _painted;
};

}  // namespace overcoat
