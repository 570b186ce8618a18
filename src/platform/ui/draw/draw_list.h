#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/color.h"

namespace overcoat {
class Texture;
}

namespace overcoat::ui {

struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// Triangles in drawing order, in runs that share a texture.
struct DrawList {
    struct Vertex {
        Corner corner;
        std::array<std::uint8_t, 4> color;
    };

    struct Run {
        const Texture* texture = nullptr;
        int vertexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Run> runs;

    /// Adds a convex polygon.
    void Add(const Texture& texture, std::span<const Corner> polygon, Color color);
    void Clear();
};

}  // namespace overcoat::ui
