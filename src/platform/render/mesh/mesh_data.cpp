/*
 * Builds and changes plain triangle lists. Vertices are added first, with their normals, because
 * `AddTriangle` looks up their indices and lets the normals decide the winding. `Append` and
 * `Transform` then keep indices and winding valid when geometry is joined or mirrored. Normals
 * that are transformed or recalculated pass through `Unit`, so they never end up zero.
 */
#include "platform/render/mesh/mesh_data.h"

#include <algorithm>
#include <utility>

#include "platform/render/mesh/normal_matrix.h"

namespace overcoat {
namespace {

/// Keeps the direction of however short a vector, and never gives zero, which shaders could not
/// normalise.
Vec3 Unit(Vec3 normal) {
    const float length = normal.Length();
    return length > 0.0F ? normal / length : Vec3::Up();
}

}  // namespace

std::uint32_t MeshData::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float kLeastSquaredArea = 1e-14F;
    const Vertex& first = vertices.at(a);
    const Vertex& second = vertices.at(b);
    const Vertex& third = vertices.at(c);
    const Vec3 face = Cross(second.position - first.position, third.position - first.position);
    // The cross product is twice the triangle's area long, so the limit on its square leaves out
    // areas below about 5e-8. An index without a vertex has already thrown in `at`.
    if (Dot(face, face) < kLeastSquaredArea) {
        return;
    }
    // The face points against its vertices' normals, so swapping two corners turns it round.
    if (Dot(face, first.normal + second.normal + third.normal) < 0.0F) {
        std::swap(b, c);
    }
    Indices& indices = subMeshes.at(0);
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The triangles share the diagonal from a to c, and each finds its own winding. If two
    // neighbouring corners coincide, one triangle has no area and the other remains.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshData::Append(const MeshData& other, std::size_t firstSubMesh) {
    // Taken before the vertices are added, as it shifts the other's indices: with 4 vertices here,
    // its index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // Only ever grows the list, so submeshes past the joined ones survive.
    subMeshes.resize(std::max(subMeshes.size(), firstSubMesh + other.subMeshes.size()));
    for (std::size_t subMesh = 0; subMesh < other.subMeshes.size(); ++subMesh) {
        for (const std::uint32_t index : other.subMeshes[subMesh]) {
            subMeshes[firstSubMesh + subMesh].push_back(base + index);
        }
    }
}

MeshData& MeshData::Transform(const Mat4& matrix) {
    const Mat4 normalMatrix = NormalMatrix(matrix);
    for (Vertex& vertex : vertices) {
        vertex.position = matrix.TransformPoint(vertex.position);
        vertex.normal = Unit(normalMatrix.TransformVector(vertex.normal));
    }
    // Mirroring turns the winding round. Reversing the whole list turns it back and keeps the
    // triples together: 0, 1, 2, 3, 4, 5 becomes 5, 4, 3, 2, 1, 0.
    if (IsMirroring(matrix)) {
        for (Indices& indices : subMeshes) {
            std::ranges::reverse(indices);
        }
    }
    return *this;
}

MeshData& MeshData::SetColor(Color color) {
    for (Vertex& vertex : vertices) {
        vertex.color = color;
    }
    return *this;
}

void MeshData::RecalculateNormals() {
    for (Vertex& vertex : vertices) {
        vertex.normal = {};
    }
    for (const Indices& indices : subMeshes) {
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            Vertex& a = vertices.at(indices[first]);
            Vertex& b = vertices.at(indices[first + 1]);
            Vertex& c = vertices.at(indices[first + 2]);
            // Left at its full length, which grows with the area, so large triangles count for
            // more in the sum. Vertices that share a place but not an index are not smoothed
            // together.
            const Vec3 face = Cross(b.position - a.position, c.position - a.position);
            a.normal += face;
            b.normal += face;
            c.normal += face;
        }
    }
    for (Vertex& vertex : vertices) {
        // A vertex that no triangle uses still has a zero sum here and gets the up direction.
        vertex.normal = Unit(vertex.normal);
    }
}

Bounds MeshData::CalculateBounds() const {
    // Starts from the first vertex, since starting at the origin would stretch the bounds of a
    // distant mesh to it. Only an empty mesh uses the origin.
    Bounds bounds = Bounds::Around(vertices.empty() ? Vec3{} : vertices.front().position, {});
    for (const Vertex& vertex : vertices) {
        bounds.Encapsulate(vertex.position);
    }
    return bounds;
}

std::size_t MeshData::TriangleCount() const {
    std::size_t count = 0;
    for (const Indices& indices : subMeshes) {
        count += indices.size() / 3;
    }
    return count;
}

}  // namespace overcoat
