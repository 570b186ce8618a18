#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/render/mesh/mesh_data.h"

namespace overcoat {

/// The ways that vertices are laid out in buffers, in the attribute locations of
/// shaders/include/common.glsl. Drivers compile a program apart for each.
enum class VertexLayout : std::uint8_t {
    Mesh,    ///< `Vertex`: position, normal, uv, colour and finish, all floats.
    Canvas,  ///< `CanvasVertex`: a position and uv in floats and a colour in bytes.
};

/// A vertex of a canvas's triangles, in pixels.
struct CanvasVertex {
    std::array<float, 2> position;
    std::array<float, 2> uv;
    std::array<std::uint8_t, 4> color;
};

/// Points the bound vertex array's attributes into the bound array buffer.
void SetUpVertexAttributes(VertexLayout layout);

}  // namespace overcoat
