#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/gpu/gl_object.h"

namespace overcoat {

struct MeshData;

/// A mesh on the GPU, in the vertex layout of shaders/include/common.glsl.
class MeshBuffers {
public:
    bool Exists() const { return static_cast<bool>(_vertexArray); }
    void Upload(const Gpu& gpu, const MeshData& data);
    /// Draws with the program and state in use.
    void Draw(std::size_t subMesh) const;

private:
    struct Range {
        std::size_t first;
        std::size_t count;
    };

    void Create(const Gpu& gpu);

    GlObject _vertexArray;
    GlObject _vertices;
    GlObject _indices;
    std::vector<Range> _subMeshes;
};

}  // namespace overcoat
