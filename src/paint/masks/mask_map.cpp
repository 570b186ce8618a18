/*
 * Works out which tiles of a surface's texture a box in space may touch, and cuts the surface's
 * triangles down to such tiles. `MaskMap` stores how the texture coordinate changes per unit of
 * space on each triangle; its `Mark` uses that to turn a box into an area of texture and sets a
 * bit in the `TileBits` there. `CutOut` goes the other way: it asks for runs of marked tiles,
 * clips the triangles to them and returns a mesh in the map's own space.
 */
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

// Coordinates from 1 up land in the last tile and negative ones in the first, so the result can
// always be used as an index.
int TileAt(float coordinate) {
    return Clamp(FloorToInt(coordinate * TileBits::kTiles), 0, TileBits::kTiles - 1);
}

// The row with the highest v comes first, and `ToBitmap` copies the rows in that order.
std::size_t IndexOfTile(int u, int v) {
    return static_cast<std::size_t>((TileBits::kTiles - 1 - v) * TileBits::kTiles + u);
}

Vec2 CornerOfTile(int u, int v) {
    return Vec2{static_cast<float>(u), static_cast<float>(v)} / TileBits::kTiles;
}

/// Keeps the part of a convex polygon where `axis` of the texture coordinate lies on the `side` of
/// `limit`: 1 for above, -1 for below.
void Clip(std::vector<Vertex>& polygon, float Vec2::*axis, float limit, float side) {
    const auto inside = [&](const Vertex& vertex) { return (vertex.uv.*axis - limit) * side; };
    // The result is appended behind the old corners, which are erased at the end. The loop copies
    // its corners because `push_back` may move the storage.
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        Vertex from = polygon[i];
        Vertex to = polygon[(i + 1) % count];
        const bool startsInside = inside(from) >= 0.0F;
        if (startsInside) {
            polygon.push_back(from);
        }
        if (startsInside == (inside(to) >= 0.0F)) {
            continue;
        }
        // Always from the inside, so that both triangles of an edge find the very same point.
        if (!startsInside) {
            std::swap(from, to);
        }
        // One end is at or above 0 and the other below, so the divisor is above 0. At limit 0.5,
        // going from 0.75 to 0.25 gives 0.25 / 0.5, halfway.
        const float share = inside(from) / (inside(from) - inside(to));
        Vertex cut{.position = Lerp(from.position, to.position, share),
                   .uv = Lerp(from.uv, to.uv, share)};
        // Set exactly, so that rounding in `Lerp` cannot move the cut off the tile's border.
        cut.uv.*axis = limit;
        polygon.push_back(cut);
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

void AddFan(const std::vector<Vertex>& polygon, MeshData& mesh) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
    MeshData::Indices& indices = mesh.subMeshes.front();
    // Five corners give three triangles; a polygon clipped down to fewer than three corners gives
    // none.
    for (std::uint32_t last = first + 2; last < mesh.vertices.size(); ++last) {
        indices.insert(indices.end(), {first, last - 1, last});
    }
}

}  // namespace

void TileBits::Mark(const Rect& area, std::size_t bit) {
    Include(TileAt(area.min.x), TileAt(area.min.y));
    Include(TileAt(area.max.x), TileAt(area.max.y));
    for (int v = TileAt(area.min.y); v <= TileAt(area.max.y); ++v) {
        for (int u = TileAt(area.min.x); u <= TileAt(area.max.x); ++u) {
            // `bit` must be below 32, or the shift is undefined; `BrushPass::kMostCircles` is
            // right at that limit.
            _bits[IndexOfTile(u, v)] |= 1U << bit;
        }
    }
}

void TileBits::Include(int u, int v) {
    _lowestU = std::min(_lowestU, u);
    _highestU = std::max(_highestU, u);
    _lowestV = std::min(_lowestV, v);
    _highestV = std::max(_highestV, v);
}

void TileBits::RunsIn(const Rect& area, std::vector<Rect>& runs) const {
    runs.clear();
    const int lastU = std::min(TileAt(area.max.x), _highestU);
    const int lastV = std::min(TileAt(area.max.y), _highestV);
    for (int v = std::max(TileAt(area.min.y), _lowestV); v <= lastV; ++v) {
        bool isInRun = false;
        for (int u = std::max(TileAt(area.min.x), _lowestU); u <= lastU; ++u) {
            const bool isMarked = _bits[IndexOfTile(u, v)] != 0;
            if (isMarked && isInRun) {
                // Marked neighbours in a row share one rectangle, which saves cuts: tiles 3, 4 and
                // 6 give one run over 3 and 4 and another for 6.
                runs.back().max = CornerOfTile(u + 1, v + 1);
            } else if (isMarked) {
                runs.push_back({CornerOfTile(u, v), CornerOfTile(u + 1, v + 1)});
            }
            isInRun = isMarked;
        }
    }
}

void TileBits::AlsoVisit(const TileBits& other) {
    // The limits of an empty set are no tiles and must not widen this one's.
    if (other._highestU >= 0) {
        Include(other._lowestU, other._lowestV);
        Include(other._highestU, other._highestV);
    }
    for (std::size_t i = 0; i < _bits.size(); ++i) {
        if (_bits[i] == 0 && other._bits[i] != 0) {
            _bits[i] = 1;  // The first brush, which does nothing where it does not reach.
        }
    }
}

Bitmap TileBits::ToBitmap() const {
    static_assert(std::endian::native == std::endian::little);
    Bitmap bitmap(kTiles, kTiles);
    // Little-endian order puts brushes 0 to 7 in a pixel's first byte and 8 to 15 in its second.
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
            // A triangle without area has no gradients, and the divisions below would be by zero.
            if (normal.SqrLength() == 0.0F) {
                continue;
            }
            // The gradients of the weights of b and c.
            const Vec3 weightB = Cross(toC, normal) / normal.SqrLength();
            const Vec3 weightC = Cross(normal, toB) / normal.SqrLength();
            // With b 2 units along x from a, c 2 units along z, and u higher by 0.25 at b alone,
            // `weightB` is 0.5 per unit along x and `uPerUnit` 0.125.
            _triangles.push_back({
                .positions = {corner, toWorld.TransformPoint(b.position),
                              toWorld.TransformPoint(c.position)},
                .uvs = {a.uv, b.uv, c.uv},
                .box = {corner + Min(Min(toB, toC), {}), corner + Max(Max(toB, toC), {})},
                .area = {Lower(Lower(a.uv, b.uv), c.uv), Upper(Upper(a.uv, b.uv), c.uv)},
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
        // Touching counts as overlap: the box of a level floor has no height, so its extent along
        // y is 0.
        if (extents.x < 0.0F || extents.y < 0.0F || extents.z < 0.0F) {
            continue;
        }
        const Vec3 offset = common.Center() - triangle.positions[0];
        const Vec2 center =
            triangle.uvs[0] + Vec2{Dot(offset, triangle.uPerUnit), Dot(offset, triangle.vPerUnit)};
        // The coordinate is linear in space, so its range in the box is the extents times the
        // gradient to each side of the centre: 2 units at 0.05 per unit reach 0.1.
        const Vec2 reach{Dot(extents, Abs(triangle.uPerUnit)),
                         Dot(extents, Abs(triangle.vPerUnit))};
        tiles.Mark(
            {Upper(center - reach, triangle.area.min), Lower(center + reach, triangle.area.max)},
            bit);
    }
}

MeshData MaskMap::CutOut(const TileBits& tiles) const {
    MeshData mesh;
    std::vector<Vertex> polygon;
    std::vector<Rect> runs;
    for (const Triangle& triangle : _triangles) {
        tiles.RunsIn(triangle.area, runs);
        for (const Rect& run : runs) {
            polygon.clear();
            for (std::size_t i = 0; i < triangle.uvs.size(); ++i) {
                polygon.push_back({.position = triangle.positions[i], .uv = triangle.uvs[i]});
            }
            // `Clip` keeps the order of the corners, so a piece faces the same way as its
            // triangle.
            for (const auto axis : {&Vec2::y, &Vec2::x}) {
                Clip(polygon, axis, run.min.*axis, 1.0F);
                Clip(polygon, axis, run.max.*axis, -1.0F);
            }
            AddFan(polygon, mesh);
        }
    }
    return mesh;
}

}  // namespace overcoat
