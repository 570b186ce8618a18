/*
 * Holds geometry together with its bounds, blend shapes, coarser versions and GPU copy, and keeps
 * them in step. Every change of geometry goes through `Set(MeshData)`, which drops whatever
 * belonged to the old one and marks the GPU copy as stale. `Buffers` uploads only when that mark
 * or a missing copy calls for it. Blend shapes and coarser versions must therefore be added after
 * the geometry is set.
 */
#include "platform/render/mesh/mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace overcoat {

Mesh::Mesh(MeshData data) {
    Set(std::move(data));
}

MeshPtr Mesh::Create(MeshData data) {
    return std::make_shared<Mesh>(std::move(data));
}

void Mesh::Set(MeshData data) {
    // Checked before anything is replaced, so a throw leaves the mesh as it was. `max` needs a
    // list that is not empty.
    for (const MeshData::Indices& indices : data.subMeshes) {
        if (!indices.empty() && std::ranges::max(indices) >= data.vertices.size()) {
            throw std::out_of_range("A mesh has an index without a vertex");
        }
    }
    _data = std::move(data);
    _bounds = _data.CalculateBounds();
    _blendShapes.clear();
    _coarser.clear();
    _isUploaded = false;
}

void Mesh::Set(std::span<const Vec3> positions, std::span<const std::uint32_t> triangles) {
    MeshData data;
    data.vertices.reserve(positions.size());
    for (const Vec3& position : positions) {
        data.AddVertex({.position = position});
    }
    data.subMeshes[0].assign(triangles.begin(), triangles.end());
    data.RecalculateNormals();
    Set(std::move(data));
}

void Mesh::Clear() {
    Set(MeshData{});
}

void Mesh::AddBlendShape(const MeshData& target) {
    if (target.vertices.size() != _data.vertices.size()) {
        throw std::invalid_argument("A blend shape needs as many vertices as its mesh");
    }
    _blendShapes.push_back(target.vertices);
}

// Each shape adds its difference from the rest pose, not from the sum so far, so their order does
// not matter. With x at 0 in the mesh and 4 in the shape, weight 25 adds 1. Surplus weights are
// ignored.
MeshData Mesh::Blended(std::span<const float> weights) const {
    constexpr float kFullWeight = 100.0F;
    MeshData blended = _data;
    for (std::size_t shape = 0; shape < std::min(weights.size(), _blendShapes.size()); ++shape) {
        const float share = weights[shape] / kFullWeight;
        for (std::size_t index = 0; index < blended.vertices.size(); ++index) {
            const Vertex& rest = _data.vertices[index];
            const Vertex& target = _blendShapes[shape][index];
            blended.vertices[index].position += (target.position - rest.position) * share;
            blended.vertices[index].normal += (target.normal - rest.normal) * share;
        }
    }
    return blended;
}

void Mesh::AddCoarser(float error, MeshPtr mesh) {
    // Lets `KeepVerticesOnGpu` and `AddCoarser` be called in either order.
    if (_keepsVerticesOnGpu) {
        mesh->KeepVerticesOnGpu();
    }
    _coarser.push_back({error, std::move(mesh)});
}

const Mesh& Mesh::WithinError(float error) const {
    const Mesh* choice = this;
    for (const Coarser& coarser : _coarser) {
        // The last match wins, so the list must run from finest to coarsest: with errors 0.1 and
        // 0.5, asking for 0.3 gives the first.
        if (coarser.error <= error) {
            choice = coarser.mesh.get();
        }
    }
    return *choice;
}

// Call this while the vertices are still in memory, since `Create` refuses indices without them.
MeshPtr Mesh::Transformed(const Mat4& matrix) const {
    MeshPtr copy = Create(MeshData(_data).Transform(matrix));
    for (const std::vector<Vertex>& shape : _blendShapes) {
        copy->AddBlendShape(MeshData{.vertices = shape}.Transform(matrix));
    }
    for (const Coarser& coarser : _coarser) {
        copy->AddCoarser(coarser.error, coarser.mesh->Transformed(matrix));
    }
    return copy;
}

void Mesh::KeepVerticesOnGpu() {
    _keepsVerticesOnGpu = true;
    for (const Coarser& coarser : _coarser) {
        coarser.mesh->KeepVerticesOnGpu();
    }
}

const MeshBuffers& Mesh::Buffers(const Gpu& gpu) const {
    if (!_buffers.Exists() || !_isUploaded) {
        _buffers.Upload(gpu, _data);
        _isUploaded = true;
        // The vertices may go only after the upload has read them. Swapping with an empty vector
        // gives up their memory, which `clear` would keep reserved.
        if (_keepsVerticesOnGpu && _blendShapes.empty()) {
            std::vector<Vertex>().swap(_data.vertices);
        }
    }
    return _buffers;
}

}  // namespace overcoat
