/*
 * Describes each vertex struct as a table of attributes and hands the chosen table to GL. The
 * vertex array and the array buffer must be bound beforehand, since GL records both the format and
 * that buffer in the vertex array.
 */
#include "platform/render/gpu/vertex_layout.h"

#include <span>

#include "platform/render/gpu/gl.h"

namespace overcoat {
namespace {

// The count is of components, and the offset is in bytes from the start of a vertex.
struct Attribute {
    GLuint location;
    GLint count;
    GLenum type;
    std::size_t offset;
};

constexpr std::array<Attribute, 5> kMeshAttributes{{
    {0, 3, GL_FLOAT, offsetof(Vertex, position)},
    {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
    {2, 2, GL_FLOAT, offsetof(Vertex, uv)},
    {3, 4, GL_FLOAT, offsetof(Vertex, color)},
    {4, 3, GL_FLOAT, offsetof(Vertex, finish)},
}};

// Location 1 is left out, as these vertices have no normal; uv and colour keep the locations they
// have in a mesh.
constexpr std::array<Attribute, 3> kCanvasAttributes{{
    {0, 2, GL_FLOAT, offsetof(CanvasVertex, position)},
    {2, 2, GL_FLOAT, offsetof(CanvasVertex, uv)},
    {3, 4, GL_UNSIGNED_BYTE, offsetof(CanvasVertex, color)},
}};

// A canvas vertex has a stride of 20 bytes, with its colour at byte 16, where a byte of 51 reaches
// the shader as 0.2.
void SetUp(std::span<const Attribute> attributes, std::size_t stride) {
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        // Bytes are colours, read as 0 to 1.
        const GLboolean isNormalized = attribute.type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE;
        glVertexAttribPointer(attribute.location, attribute.count, attribute.type, isNormalized,
                              static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

}  // namespace

void SetUpVertexAttributes(VertexLayout layout) {
    if (layout == VertexLayout::Mesh) {
        SetUp(kMeshAttributes, sizeof(Vertex));
    } else {
        SetUp(kCanvasAttributes, sizeof(CanvasVertex));
    }
}

}  // namespace overcoat
