#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/vector.h"

namespace overcoat {

/// How a lit vertex takes the light; each value is 0..1.
struct Finish {
    float glow = 0.0F;  ///< 1 ignores sun and shade.
    float gloss = 0.5F;
    float outline = 1.0F;  ///< Factor on the outline's width.
};

struct Vertex {
    Vec3 position;
    Vec3 normal = Vec3::Up();
    Vec2 uv;
    /// On solid shapes alpha is how far the material's "_Color" tints the vertex; on see-through
    /// ones it is opacity.
    Color color;
    Finish finish;
};

/// Triangles as plain values, clockwise seen from the front. Submesh i is drawn with a renderer's
/// material i.
struct MeshData {
    using Indices = std::vector<std::uint32_t>;

    std::vector<Vertex> vertices;
    std::vector<Indices> subMeshes = std::vector<Indices>(1);

    /// Returns the new vertex's index.
    std::uint32_t AddVertex(const Vertex& vertex);
    /// Adds a triangle to submesh 0, wound to face as its vertices' normals do. One without area is
    /// left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Two such triangles; the corners go round the quad in either direction.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Adds all of `other`; its submesh i joins submesh `firstSubMesh` + i.
    void Append(const MeshData& other, std::size_t firstSubMesh = 0);

    /// Moves positions and normals. A mirroring matrix keeps the faces outward.
    MeshData& Transform(const Mat4& matrix);
    MeshData& SetColor(Color color);
    /// Smooth normals from the triangles that share each vertex.
    void RecalculateNormals();

    Bounds CalculateBounds() const;
    std::size_t TriangleCount() const;
};

}  // namespace overcoat
