#include "paint/masks/mask_map.h"

#include "platform/render/mesh/mesh_data.h"

namespace overcoat {

namespace {

Vec2 Lower(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 Upper(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vec3 Abs(Vec3 v) {
    return Max(v, -v);
}

}  // namespace

TextureArea Join(const TextureArea& a, const TextureArea& b) {
    if (!a || !b) {
        return a ? a : b;
    }
    return Rect{Lower(a->min, b->min), Upper(a->max, b->max)};
}

MaskMap::MaskMap(const MeshData& mesh, const Mat4& toWorld) {
    for (const MeshData::Indices& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vertex& a = mesh.vertices[indices[i]];
            const Vertex& b = mesh.vertices[indices[i + 1]];
            const Vertex& c = mesh.vertices[indices[i + 2]];
            const Vec3 corner = toWorld.TransformPoint(a.position);
            const Vec3 toB = toWorld.TransformPoint(b.position) - corner;
            const Vec3 toC = toWorld.TransformPoint(c.position) - corner;
            const Vec3 normal = Cross(toB, toC);
            if (normal.SqrLength() == 0.0F) {
                continue;
            }
            // The gradients of the weights of b and c.
            const Vec3 weightB = Cross(toC, normal) / normal.SqrLength();
            const Vec3 weightC = Cross(normal, toB) / normal.SqrLength();
            _triangles.push_back({
                .box = {corner + Min(Min(toB, toC), {}), corner + Max(Max(toB, toC), {})},
                .area = {Lower(Lower(a.uv, b.uv), c.uv), Upper(Upper(a.uv, b.uv), c.uv)},
                .corner = corner,
                .cornerUv = a.uv,
                .uPerUnit = weightB * (b.uv.x - a.uv.x) + weightC * (c.uv.x - a.uv.x),
                .vPerUnit = weightB * (b.uv.y - a.uv.y) + weightC * (c.uv.y - a.uv.y),
            });
        }
    }
}

TextureArea MaskMap::AreaOf(const Bounds& box) const {
    TextureArea area;
    for (const Triangle& triangle : _triangles) {
        const Bounds common{Max(box.min, triangle.box.min), Min(box.max, triangle.box.max)};
        const Vec3 extents = common.Extents();
        if (extents.x < 0.0F || extents.y < 0.0F || extents.z < 0.0F) {
            continue;
        }
        const Vec3 offset = common.Center() - triangle.corner;
        const Vec2 center = triangle.cornerUv +
                            Vec2{Dot(offset, triangle.uPerUnit), Dot(offset, triangle.vPerUnit)};
        const Vec2 reach{Dot(extents, Abs(triangle.uPerUnit)),
                         Dot(extents, Abs(triangle.vPerUnit))};
        area = Join(area, Rect{Upper(center - reach, triangle.area.min),
                               Lower(center + reach, triangle.area.max)});
    }
    return area;
}

}  // namespace overcoat
