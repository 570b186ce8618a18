#include "paint/masks/mask_map.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/render/mesh/mesh_data.h"
#include "platform/render/texture/bitmap.h"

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

void TileBits::Mark(const Rect& area, std::size_t bit) {
    const auto tile = [](float coordinate) {
        return static_cast<std::size_t>(Clamp(FloorToInt(coordinate * kTiles), 0, kTiles - 1));
    };
    for (std::size_t v = tile(area.min.y); v <= tile(area.max.y); ++v) {
        for (std::size_t u = tile(area.min.x); u <= tile(area.max.x); ++u) {
            _bits[(kTiles - 1 - v) * kTiles + u] |= 1U << bit;
        }
    }
}

void TileBits::AlsoVisit(const TileBits& other) {
    for (std::size_t i = 0; i < _bits.size(); ++i) {
        if (_bits[i] == 0 && other._bits[i] != 0) {
            _bits[i] = 1;  // The first brush, which does nothing where it does not reach.
        }
    }
}

Bitmap TileBits::ToBitmap() const {
    static_assert(std::endian::native == std::endian::little);
    Bitmap bitmap(kTiles, kTiles);
    std::memcpy(bitmap.pixels.data(), _bits.data(), sizeof(_bits));
    return bitmap;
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

void MaskMap::Mark(const Bounds& box, std::size_t bit, TileBits& tiles) const {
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
        tiles.Mark(
            {Upper(center - reach, triangle.area.min), Lower(center + reach, triangle.area.max)},
            bit);
    }
}

}  // namespace overcoat
