#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/mesh/mesh_data.h"

namespace overcoat {

struct Bitmap;

/// A coarse grid over a surface's texture, with a bit in each tile for each brush that may reach
/// it. A pass skips the empty tiles, and in the others looks at their own brushes only.
class TileBits {
public:
    static constexpr int kTiles = 48;  ///< Along each side.

    /// `area` is in texture coordinates.
    void Mark(const Rect& area, std::size_t bit);
    /// Marks every tile that `other` marks.
    void Include(const TileBits& other);
    /// Whether every tile that `other` marks is marked here too.
    bool Holds(const TileBits& other) const;
    /// The marked tiles and their neighbours, all with the first bit.
    TileBits Grown() const;
    /// The tiles that are not marked here, with the first bit.
    TileBits Inverted() const;
    /// Has a pass visit the tiles that `other` marks, too.
    void AlsoVisit(const TileBits& other);

    /// The unbroken rows of marked tiles, as far as they meet `area`, in texture coordinates.
    std::vector<Rect> RunsIn(const Rect& area) const;

    /// A pixel for each tile, with the lowest eight bits in red.
    Bitmap ToBitmap() const;

private:
    std::array<std::uint32_t, std::size_t{kTiles} * kTiles> _bits{};  ///< The top row first.
};

/// Tells where a piece of the world lies in a still surface's textures.
class MaskMap {
public:
    MaskMap(const MeshData& mesh, const Mat4& toWorld);

    /// Sets a bit in every tile where the surface may be inside `box`.
    void Mark(const Bounds& box, std::size_t bit, TileBits& tiles) const;
    /// What lies of the surface in the marked tiles, with world positions and all that its
    /// vertices carry.
    MeshData CutOut(const TileBits& tiles) const;

private:
    struct Triangle {
        std::array<Vertex, 3> vertices;  ///< With world positions and normals.
        Bounds box;
        Rect area;
        Vec3 uPerUnit;  ///< How much u and v grow along each world axis.
        Vec3 vPerUnit;
    };

    std::vector<Triangle> _triangles;
};

}  // namespace overcoat
