/*
 * Builds a camera-facing strip of quads along a list of points. For each view it measures the
 * distance along the line, places a pair of vertices across each point, and blends width and
 * colour by the share of the length covered. Vertices are in world space already, which is why the
 * draw matrix is the identity.
 */
#include "platform/render/components/line_renderer.h"

#include <algorithm>
#include <utility>

#include "platform/render/mesh/mesh.h"
#include "platform/render/pipeline/view.h"

namespace overcoat {

LineRenderer::LineRenderer(const Settings& settings, MaterialPtr material)
    : Renderer({material ? std::move(material) : Material::Shared("line")}),
      _settings(settings),
      _positions(2),
      _ribbon(Mesh::Create()) {}

void LineRenderer::SetColors(Color start, Color end) {
    _settings.startColor = start;
    _settings.endColor = end;
}

Bounds LineRenderer::WorldBounds() const {
    // Starts from the first point, so that the box does not stretch to the world's origin.
    Bounds bounds = Bounds::Around(_positions.empty() ? Object().Position() : WorldPoint(0), {});
    for (std::size_t index = 0; index < _positions.size(); ++index) {
        bounds.Encapsulate(WorldPoint(index));
    }
    // Adding the larger width to the size leaves half of it on each side, as far as the ribbon
    // reaches from its points.
    return Bounds::Around(bounds.Center(), bounds.Size() + Vec3::All(std::max(_settings.startWidth,
                                                                              _settings.endWidth)));
}

const Mesh* LineRenderer::MeshFor(const View& view) {
    std::vector<float> distances{0.0F};
    for (std::size_t index = 1; index < _positions.size(); ++index) {
        distances.push_back(distances.back() + Distance(WorldPoint(index - 1), WorldPoint(index)));
    }
    // Also catches an empty list or a single point, before `size() - 1` could wrap around and the
    // division by the length below could fail.
    if (distances.back() == 0.0F) {
        return nullptr;
    }
    MeshData data;
    const std::size_t last = _positions.size() - 1;
    for (std::size_t index = 0; index <= last; ++index) {
        const Vec3 point = WorldPoint(index);
        // An inner point takes its direction from both neighbours, which smooths the bend; an end
        // point uses its only neighbour.
        const Vec3 along =
            WorldPoint(std::min(index + 1, last)) - WorldPoint(index > 0 ? index - 1 : 0);
        const Vec3 toCamera = (view.position - point).Normalized();
        const float share = distances[index] / distances.back();
        const Vec3 across = Cross(along, toCamera).Normalized() *
                            Lerp(_settings.startWidth, _settings.endWidth, share);
        const Color color = Lerp(_settings.startColor, _settings.endColor, share);
        const std::uint32_t first =
            data.AddVertex({point - across / 2.0F, toCamera, {distances[index], 0.0F}, color});
        data.AddVertex({point + across / 2.0F, toCamera, {distances[index], 1.0F}, color});
        if (index > 0) {
            // Goes round the quad's edge: at index 1, `first` is 2 and the corners are 0, 1, 3, 2.
            data.AddQuad(first - 2, first - 1, first + 1, first);
        }
    }
    // One mesh serves all views, so the next call overwrites what this one returns.
    _ribbon->Set(std::move(data));
    return _ribbon.get();
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return _settings.useWorldSpace ? _positions[index] : Object().TransformPoint(_positions[index]);
}

}  // namespace overcoat
