/*
 * Gathers triangles in world space as input for the bake. Colliders become points and corner
 * indices, which `AddTriangles` appends to what is there, so one source can be filled by several
 * calls. The winding has to survive each transform, because it tells which side of a triangle is
 * up.
 */
#include "platform/navigation/nav_mesh_source.h"

#include <array>

#include "platform/physics/collider.h"

namespace overcoat {
namespace {

/// Corner i of a box lies on the positive side of x, y and z by its bits 0, 1 and 2.
constexpr std::array<std::uint32_t, 36> kBoxTriangles{2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4,
                                                      0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5,
                                                      0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

// Corner 5 is binary 101, so it lies at +x, -y and +z, half the size from the centre on each axis.
std::array<Vec3, 8> Corners(const BoxShape& box) {
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto side = [i](int bit) { return (i >> bit & 1U) != 0 ? 0.5F : -0.5F; };
        corners[i] = box.center + box.size * Vec3{side(0), side(1), side(2)};
    }
    return corners;
}

// A negative determinant means that the matrix flips the winding of triangles, as a scale of -1 on
// one axis does.
bool Mirrors(const Mat4& matrix) {
    const auto& axes = matrix.columns;
    return Dot(Cross(axes[0].Xyz(), axes[1].Xyz()), axes[2].Xyz()) < 0.0F;
}

}  // namespace

void NavMeshSource::AddTriangles(std::span<const Vec3> points,
                                 std::span<const std::uint32_t> corners, const Mat4& toWorld) {
    const std::size_t firstVertex = vertices.size();
    const std::size_t firstIndex = indices.size();
    for (const Vec3 point : points) {
        vertices.push_back(toWorld.TransformPoint(point));
    }
    for (const std::uint32_t corner : corners) {
        // The given corners count from 0 for these points alone, so they are shifted past the
        // vertices already stored.
        indices.push_back(static_cast<int>(firstVertex + corner));
    }
    if (Mirrors(toWorld)) {
        // Turns each new triangle round: 0 1 2 3 4 5 becomes 5 4 3 and 2 1 0. This needs whole
        // triangles, and it leaves the indices of earlier calls alone.
        std::reverse(indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), indices.end());
    }
}

void NavMeshSource::AddColliders(const SceneObject& root, LayerMask layers) {
    for (const Collider* collider : root.FindAllInChildren<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger() ||
            !layers.Contains(collider->GetLayer())) {
            continue;
        }
        const Mat4& toWorld = collider->Object().WorldMatrix();
        if (const auto* box = std::get_if<BoxShape>(&collider->GetShape())) {
            AddTriangles(Corners(*box), kBoxTriangles, toWorld);
        } else if (const auto* mesh = std::get_if<MeshShape>(&collider->GetShape())) {
            AddTriangles(mesh->vertices, mesh->indices, toWorld);
        }
    }
}

}  // namespace overcoat
