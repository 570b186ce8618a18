#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/gpu/mesh_buffers.h"
#include "platform/render/mesh/mesh_data.h"
#include "platform/render/resources.h"

namespace overcoat {

/// Geometry that renderers share. It may be rebuilt every frame.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data);
    static MeshPtr Create(MeshData data = {});

    const MeshData& Data() const { return _data; }
    const Bounds& LocalBounds() const { return _bounds; }

    /// Replaces the geometry and drops blend shapes and coarser versions. Throws on an index
    /// without a vertex.
    void Set(MeshData data);
    /// The same from bare positions and one list of triangles, with smooth normals.
    void Set(std::span<const Vec3> positions, std::span<const std::uint32_t> triangles);
    void Clear();

    /// Adds the next blend shape: the same vertices as they are at weight 100.
    void AddBlendShape(const MeshData& target);
    std::size_t BlendShapeCount() const { return _blendShapes.size(); }
    /// The geometry with the blend shapes applied; weights are 0..100.
    MeshData Blended(std::span<const float> weights) const;

    /// Adds a stand-in that strays at most `error` local units from the true shape. Add the finest
    /// first.
    void AddCoarser(float error, MeshPtr mesh);
    /// The coarsest version within that error: this mesh when there is none.
    const Mesh& WithinError(float error) const;

    /// A copy with its blend shapes and coarser versions, moved by a matrix that keeps lengths.
    MeshPtr Transformed(const Mat4& matrix) const;

    /// The copy on the GPU, brought up to date.
    const MeshBuffers& Buffers(const Gpu& gpu) const;
    /// For geometry that is only ever drawn: its vertices, and those of its coarser versions, leave
    /// memory once they are on the GPU, and `Data()` keeps only the triangles. A mesh with blend
    /// shapes keeps them, since blending reads them. A later `Set` brings them back.
    void KeepVerticesOnGpu();

private:
    struct Coarser {
        float error;
        MeshPtr mesh;
    };

    /// Mutable because an upload may take its vertices away (`KeepVerticesOnGpu`).
    mutable MeshData _data;
    Bounds _bounds;
    std::vector<std::vector<Vertex>> _blendShapes;
    std::vector<Coarser> _coarser;
    mutable MeshBuffers _buffers;
    mutable bool _isUploaded = false;
    bool _keepsVerticesOnGpu = false;
};

}  // namespace overcoat
