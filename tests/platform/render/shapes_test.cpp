/*
 * Generated shapes are checked by comparing the volume their triangles enclose with the volume
 * known from geometry, which catches holes and inward faces together. A second test fills a mesh
 * from bare positions and indices, then checks what it derives and what it rejects.
 */
#include "platform/render/mesh/shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/mesh/mesh.h"
#include "support/near.h"

namespace overcoat {
namespace {

/// Right only for a closed mesh whose faces all look outwards; measured off centre, so that a hole
/// shows.
float Volume(const MeshData& mesh) {
    // Each triangle spans a tetrahedron with this point, and the signed volumes add up to the
    // enclosed one. In a closed mesh the choice of point cancels out; with a hole it does not.
    const Vec3 origin{3.0F, -2.0F, 5.0F};
    const MeshData::Indices& indices = mesh.subMeshes[0];
    const auto corner = [&](std::size_t index) {
        return mesh.vertices[indices[index]].position - origin;
    };
    float sixfold = 0.0F;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        // The triple product is six times the volume of a tetrahedron, hence the division at the
        // end.
        sixfold += Dot(corner(first), Cross(corner(first + 1), corner(first + 2)));
    }
    return sixfold / 6.0F;
}

TEST(Shapes, AreClosedFaceOutwardsAndHaveTheirTrueVolume) {
    constexpr float kFine = 0.002F;
    constexpr float kBall = 4.0F / 3.0F * kPi;
    const std::vector<Vec2> clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::vector<Vec2> downwardCone{{0, 3}, {1, 0}};
    const std::vector<Vec2> ring{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}};
    const std::vector<Vec3> bend{{0, 0, 0}, {0, 3, 0}, {0, 3, 3}};
    // The ell is a 2 by 2 square less a unit square, so 3 * depth 2 = 6. The ring gives pi * (4 -
    // 1) * 1. The tube has straight runs of 2 + 2 and a quarter bend of radius 1, pi / 2 long,
    // over a section of pi / 4; its two round ends make one ball of radius 0.5, an eighth of the
    // unit ball.
    const struct {
        std::string name;
        MeshData mesh;
        float volume;
    } cases[] = {
        {"sharp box", shapes::Box({1, 2, 3}, 0), 6},
        {"box rounded to a ball", shapes::Box({2, 2, 2}, 9, kFine), kBall},
        {"mirrored box", shapes::Box({1, 2, 3}, 0).Transform(Mat4::Compose({}, {}, {-2, 1, 1})),
         12},
        {"sphere", shapes::Sphere(1, kFine), kBall},
        {"capsule", shapes::Capsule(1, 4, kFine), kBall + 2 * kPi},
        {"cylinder", shapes::Cylinder(1, 1, 2, 0.05F, kFine), 2 * kPi},
        {"torus", shapes::Torus(2, 0.5F, kFullTurn, kFine), kPi * kPi},
        {"cone from the top", shapes::Lathe(downwardCone, {}, kFine), kPi},
        {"ring", shapes::Lathe(ring, {}, kFine), 3 * kPi},
        {"concave outline", shapes::Extrude(clockwiseEll, {.depth = 2}), 6},
        {"bevelled outline", shapes::Extrude(clockwiseEll, {2, 0.1F, 0.05F}, kFine), 6},
        {"tube", shapes::Tube(bend, 0.5F, 1, kFine), kPi / 4 * (4 + kPi / 2) + kBall / 8},
    };
    for (const auto& [name, mesh, volume] : cases) {
        // Two percent leaves room for flat facets and for small bevels, which the expected volumes
        // ignore.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02F) << name;
        for (const Vertex& vertex : mesh.vertices) {
            ASSERT_NEAR(vertex.normal.Length(), 1.0F, 1e-3F) << name;
        }
    }
}

TEST(Mesh, RebuiltFromPositionsGetsNormalsAndBoundsAndRefusesStrayIndices) {
    // The triangle's sides are 0.001 long, so the cross product is only about 1e-6 and must still
    // yield a unit normal. The fourth position belongs to no triangle but widens the bounds to 4.
    const std::vector<Vec3> positions{{0, 1, 0}, {0, 1, 1e-3F}, {1e-3F, 1, 0}, {4, 1, 4}};
    Mesh mesh;
    mesh.Set(positions, std::vector<std::uint32_t>{0, 2, 1});
    EXPECT_THAT(mesh.Data().vertices[0].normal, IsNear(Vec3::Down()));
    EXPECT_THAT(mesh.LocalBounds().Size(), IsNear({4, 0, 4}));

    // With four positions, 4 is the first index out of range. The next mesh has no vertices, so
    // even 0 is stray.
    EXPECT_THROW(mesh.Set(positions, std::vector<std::uint32_t>{0, 1, 4}), std::out_of_range);
    EXPECT_THROW(mesh.Set(MeshData{.subMeshes = {{0, 0, 0}}}), std::out_of_range);
    // The refused calls must leave the earlier single triangle in place.
    EXPECT_EQ(mesh.Data().TriangleCount(), 1U);
}

}  // namespace
}  // namespace overcoat
