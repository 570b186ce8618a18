/*
 * Keeps one mesh on the GPU as a vertex buffer and an index buffer behind a vertex array. An
 * upload joins the indices of all sub-meshes into the one index buffer and records where each
 * begins, and a draw turns that record into a byte offset. The GL objects are made at the first
 * upload and refilled by later ones.
 */
#include "platform/render/gpu/mesh_buffers.h"

#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/vertex_layout.h"
#include "platform/render/mesh/mesh_data.h"

namespace overcoat {
namespace {

template <typename T>
void Fill(GLenum target, const std::vector<T>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace

void MeshBuffers::Upload(const Gpu& gpu, const MeshData& data) {
    // Read before Create, which makes Exists true: a first upload counts as static, and a mesh
    // that is sent again counts as changing.
    const GLenum usage = Exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    if (!Exists()) {
        Create(gpu);
    }
    MeshData::Indices all;
    _subMeshes.clear();
    for (const MeshData::Indices& indices : data.subMeshes) {
        _subMeshes.push_back({all.size(), indices.size()});
        all.insert(all.end(), indices.begin(), indices.end());
    }
    // The vertex array brings its index buffer binding along, so the second Fill reaches _indices.
    // The array buffer is no part of that state and must be bound by itself.
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    Fill(GL_ARRAY_BUFFER, data.vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, all, usage);
}

void MeshBuffers::Draw(std::size_t subMesh) const {
    // Sub-meshes of 6 and 9 indices have the ranges {0, 6} and {6, 9}, so the second starts at
    // byte 24. An index past the last sub-mesh throws.
    const Range range = _subMeshes.at(subMesh);
    glBindVertexArray(_vertexArray.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(GLuint)));
}

void MeshBuffers::Create(const Gpu& gpu) {
    _vertexArray = GlObject(gpu, GlObject::Kind::VertexArray);
    _vertices = GlObject(gpu, GlObject::Kind::Buffer);
    _indices = GlObject(gpu, GlObject::Kind::Buffer);
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    // Recorded in the bound vertex array, which must therefore be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    SetUpVertexAttributes(VertexLayout::Mesh);
}

}  // namespace overcoat
