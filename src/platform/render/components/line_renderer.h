#pragma once

#include "platform/content/content_fields.h"
#include "platform/render/components/renderer.h"

namespace overcoat {

/// A ribbon through points, turned to face the camera. Width and colour run from its start to its
/// end.
class LineRenderer : public Renderer {
public:
    struct Settings {
        float startWidth = 0.3F;  ///< World units.
        float endWidth = 0.3F;
        Color startColor;
        Color endColor;
        bool useWorldSpace = true;  ///< False takes the points in the object's space.
        OPTIONAL_CONTENT_FIELDS(startWidth, endWidth, startColor, endColor, useWorldSpace)
    };

    /// Starts with two points at the origin. A null material is the shader "line".
    explicit LineRenderer(const Settings& settings, MaterialPtr material = nullptr);

    std::size_t PositionCount() const { return _positions.size(); }
    void SetPositionCount(std::size_t count) { _positions.resize(count); }
    /// Both throw on an index beyond the count.
    Vec3 GetPosition(std::size_t index) const { return _positions.at(index); }
    void SetPosition(std::size_t index, Vec3 position) { _positions.at(index) = position; }
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }

    const Settings& GetSettings() const { return _settings; }
    void SetStartWidth(float width) { _settings.startWidth = width; }
    void SetColors(Color start, Color end);

    Bounds WorldBounds() const override;
    const Mesh* MeshFor(const View& view) override;
    Mat4 DrawMatrix() const override { return {}; }

private:
    Vec3 WorldPoint(std::size_t index) const;

    Settings _settings;
    std::vector<Vec3> _positions;
    MeshPtr _ribbon;
};

}  // namespace overcoat
