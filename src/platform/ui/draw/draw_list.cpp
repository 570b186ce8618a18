/*
 * Cuts polygons into triangles and extends the last run while the texture stays the same, which
 * keeps the drawing order.
 */
#include "platform/ui/draw/draw_list.h"

namespace overcoat::ui {
namespace {

std::uint8_t ToByte(float channel) {
    constexpr float kMax = 255.0F;
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * kMax));
}

}  // namespace

void DrawList::Add(const Texture& texture, std::span<const Corner> polygon, Color color) {
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // A fan around the first corner: four corners give triangles 0 1 2 and 0 2 3, and fewer than
    // three add nothing.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        if (runs.empty() || runs.back().texture != &texture) {
            runs.push_back({&texture});
        }
        for (const Corner& corner : {polygon.front(), polygon[i - 1], polygon[i]}) {
            vertices.push_back({corner, bytes});
            ++runs.back().vertexCount;
        }
    }
}

void DrawList::Clear() {
    vertices.clear();
    runs.clear();
}

}  // namespace overcoat::ui
