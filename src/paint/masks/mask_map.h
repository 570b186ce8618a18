#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/geometry.h"

namespace overcoat {

struct Bitmap;
struct MeshData;

/// A coarse grid over a surface's texture, with a bit in each tile for each brush that may reach
/// it. A pass skips the empty tiles, and in the others looks at their own brushes only.
class TileBits {
public:
    static constexpr int kTiles = 48;  ///< Along each side.

    /// `area` is in texture coordinates.
    void Mark(const Rect& area, std::size_t bit);
    /// Has a pass visit the tiles that `other` marks, too.
    void AlsoVisit(const TileBits& other);

    /// Puts into `runs` the unbroken rows of marked tiles, as far as they meet `area`, in texture
    /// coordinates. It is called for every triangle of a surface, so it keeps to the marked part.
    void RunsIn(const Rect& area, std::vector<Rect>& runs) const;

    /// A pixel for each tile, with the lowest eight bits in red.
    Bitmap ToBitmap() const;

private:
    /// Widens the part that has marks to take in tile (`u`, `v`).
    void Include(int u, int v);

    std::array<std::uint32_t, std::size_t{kTiles} * kTiles> _bits{};  ///< The top row first.
    /// The rectangle of tiles that holds every mark, counted from the bottom left; empty at first.
    int _lowestU = kTiles;
    int _highestU = -1;
    int _lowestV = kTiles;
    int _highestV = -1;
};

/// Tells where a piece of the world lies in a still surface's textures.
class MaskMap {
public:
    MaskMap(const MeshData& mesh, const Mat4& toWorld);

    /// Sets a bit in every tile where the surface may be inside `box`.
    void Mark(const Bounds& box, std::size_t bit, TileBits& tiles) const;
    /// What lies of the surface in the marked tiles, with world positions.
    MeshData CutOut(const TileBits& tiles) const;

private:
    struct Triangle {
        std::array<Vec3, 3> positions;
        std::array<Vec2, 3> uvs;
        Bounds box;
        Rect area;
        Vec3 uPerUnit;  ///< How much u and v grow along each world axis.
        Vec3 vPerUnit;
    };

    std::vector<Triangle> _triangles;
};

}  // namespace overcoat
