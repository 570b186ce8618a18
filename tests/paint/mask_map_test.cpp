/*
 * Checks that boxes marked on a mesh are turned into texture tiles and that exactly those tiles
 * are cut out as a new mesh. The test floor has one tile to each square unit, so the area of a cut
 * equals its number of tiles. Marks gather in a TileBits that the caller owns, which lets one pass
 * take over the tiles of another.
 */
#include "paint/masks/mask_map.h"

#include <gtest/gtest.h>

#include "platform/render/mesh/mesh_data.h"

namespace overcoat {
namespace {

constexpr float kSide = TileBits::kTiles;

/// A floor that fills its texture, with a tile to each square unit.
MeshData Floor() {
    MeshData floor;
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        floor.AddVertex({.position = Vec3{uv.x, 0.0F, uv.y} * kSide, .uv = uv});
    }
    floor.AddQuad(0, 1, 2, 3);
    return floor;
}

float AreaOf(const MeshData& mesh) {
    float area = 0.0F;
    const MeshData::Indices& indices = mesh.subMeshes.front();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[indices[i + n]].position; };
        // Half the length of the cross product of two edges is the area of their triangle.
        area += Cross(corner(1) - corner(0), corner(2) - corner(0)).Length() / 2.0F;
    }
    return area;
}

TEST(MaskMapTest, CutsOutExactlyTheTilesThatBrushesReach) {
    const MaskMap map(Floor(), {});
    TileBits tiles;
    EXPECT_EQ(map.CutOut(tiles).TriangleCount(), 0U);

    // A tile counts as soon as the box touches it: 10.5 to 13.5 reaches tiles 10 to 13, and 10.5
    // to 12.5 reaches 10 to 12. The next box keeps just tiles 46 and 47 of its width, so the sum
    // is 12 + 2 = 14.
    map.Mark({{10.5F, -1, 10.5F}, {13.5F, 1, 12.5F}}, 0, tiles);  // 4 by 3, across the diagonal.
    map.Mark({{46.5F, -1, 11.2F}, {60.0F, 1, 11.8F}}, 1, tiles);  // 2 by 1, over the edge.
    const MeshData cut = map.CutOut(tiles);

    EXPECT_NEAR(AreaOf(cut), 14.0F, 0.001F);
    for (const Vertex& vertex : cut.vertices) {
        // Position and texture coordinate are tied by kSide on the floor, so new corners must have
        // both interpolated alike.
        EXPECT_NEAR(vertex.position.x, vertex.uv.x * kSide, 0.001F);
        EXPECT_NEAR(vertex.position.z, vertex.uv.y * kSide, 0.001F);
    }
}

TEST(MaskMapTest, APassAlsoCutsOutTheTilesOfThePassBefore) {
    const MaskMap map(Floor(), {});
    TileBits before;
    map.Mark({{10.5F, -1, 10.5F}, {13.5F, 1, 12.5F}}, 0, before);  // 4 by 3.
    TileBits now;
    map.Mark({{30.5F, -1, 30.5F}, {31.5F, 1, 31.5F}}, 0, now);  // 2 by 2.
    EXPECT_NEAR(AreaOf(map.CutOut(now)), 4.0F, 0.001F);
    now.AlsoVisit(before);
    EXPECT_NEAR(AreaOf(map.CutOut(now)), 16.0F, 0.001F);
}

}  // namespace
}  // namespace overcoat
