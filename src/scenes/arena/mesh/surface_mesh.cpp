/*
 * Gathers patches of triangles and gives them separate places in one square paint texture.
 * `AddPatch` measures a patch along the axes of its plane. `LayOut` tries growing texture sizes
 * until `Pack` finds room, then turns those units into texture coordinates and makes the canvas.
 * It works on copies, so the stored patches keep their units.
 */
#include "scenes/arena/mesh/surface_mesh.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>

namespace overcoat {

namespace {

/// Units. The surface shader looks a little to the side of each point.
constexpr float kMargin = 2.0F / SurfaceMesh::kTexelsPerUnit;
constexpr int kSizeStep = 16;

}  // namespace

void SurfaceMesh::AddPatch(MeshData patch, const Plane& plane) {
    const Vec2 farthest = Vec2::One() * std::numeric_limits<float>::max();
    Rect area{farthest, -farthest};
    // Dropping the offset along the plane's normal puts points above one another on the same
    // texel.
    for (Vertex& vertex : patch.vertices) {
        const Vec3 offset = vertex.position - plane.origin;
        const Vec2 uv{Dot(offset, plane.uAxis), Dot(offset, plane.vAxis)};
        vertex.uv = uv;
        area.min = {std::min(area.min.x, uv.x - kMargin), std::min(area.min.y, uv.y - kMargin)};
        area.max = {std::max(area.max.x, uv.x + kMargin), std::max(area.max.y, uv.y + kMargin)};
    }
    _patches.push_back({std::move(patch), plane, area});
}

SurfaceMesh::Layout SurfaceMesh::LayOut() const {
    Layout layout;
    std::vector<Vec2> corners;
    // `Pack` returns an empty list while the patches do not fit, so the loop goes on: it tries 48,
    // 80, 96, 112 and so on, as 16, 32 and 64 are skipped. With no patches the size stays 0.
    while (corners.size() < _patches.size()) {
        layout.textureSize += kSizeStep;
        // A power of two would need shaders of its own; see `PaintableRenderer::BlankMask`.
        if (std::has_single_bit(static_cast<unsigned>(layout.textureSize))) {
            continue;
        }
        corners = Pack(static_cast<float>(layout.textureSize));
    }
    for (std::size_t i = 0; i < _patches.size(); ++i) {
        Patch patch = _patches[i];
        const auto toTexture = [&](Vec2 units) {
            // With its corner at texel 8 and a margin of 0.5 units, a patch's lowest vertex lands
            // on texel 8 + 0.5 * 4 = 10.
            return (corners[i] + (units - patch.area.min) * kTexelsPerUnit) /
                   static_cast<float>(layout.textureSize);
        };
        for (Vertex& vertex : patch.mesh.vertices) {
            vertex.uv = toTexture(vertex.uv);
        }
        layout.mesh.Append(patch.mesh);

        const auto addCorner = [&](float u, float v) {
            const Plane& plane = patch.plane;
            return layout.canvas.AddVertex(
                {.position = plane.origin + plane.uAxis * u + plane.vAxis * v,
                 .normal = Cross(plane.uAxis, plane.vAxis),
                 .uv = toTexture({u, v})});
        };
        const auto [min, max] = patch.area;
        const std::array quad{addCorner(min.x, min.y), addCorner(max.x, min.y),
                              addCorner(max.x, max.y), addCorner(min.x, max.y)};
        layout.canvas.AddQuad(quad[0], quad[1], quad[2], quad[3]);
    }
    return layout;
}

// Fills shelves, the tallest patches first.
std::vector<Vec2> SurfaceMesh::Pack(float textureSize) const {
    const auto texels = [this](std::size_t index) {
        const Vec2 size = _patches[index].area.Size() * kTexelsPerUnit;
        return Vec2{std::ceil(size.x), std::ceil(size.y)};
    };
    std::vector<std::size_t> order(_patches.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so patches of equal height keep the order they were added in.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return texels(i).y; });

    std::vector<Vec2> corners(_patches.size());
    Vec2 next;
    float shelfTop = 0.0F;
    for (const std::size_t index : order) {
        const Vec2 size = texels(index);
        if (next.x + size.x > textureSize) {
            // Starts a new shelf above the tallest patch so far. In 48 texels, 30 x 20 goes to (0,
            // 0), 20 x 10 to (0, 20) and 10 x 10 to (20, 20).
            next = {0.0F, shelfTop};
        }
        shelfTop = std::max(shelfTop, next.y + size.y);
        if (size.x > textureSize || shelfTop > textureSize) {
            return {};
        }
        corners[index] = next;
        next.x += size.x;
    }
    return corners;
}

}  // namespace overcoat
