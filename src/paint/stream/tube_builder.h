#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "paint/stream/position_update_job.h"
#include "platform/content/content_fields.h"

namespace overcoat {

/// Turns a stream's drops into a closed tube, by a chain of jobs. The drops are the control points
/// of a Bézier curve, which is sampled into rings that shrink to a point at both ends (the cups).
class TubeBuilder {
public:
    static constexpr int kMinDrops = 3;
    static constexpr int kMaxPathPoints = 100;

    struct Settings {
        int sides = 8;                   ///< Vertices of a ring.
        int heightSegmentsPerPoint = 2;  ///< Rings from one drop to the next.
        int cupSegments = 2;             ///< Rings that each end is rounded over.

        CONTENT_FIELDS(sides, heightSegmentsPerPoint, cupSegments)
        void Check(const ContentNode& node) const;
    };

    explicit TubeBuilder(const Settings& settings) : _settings(settings) {}

    /// Needs at least `kMinDrops`, which are read once `after` is done. The first vertex of each
    /// ring lies toward `right`.
    JobHandle Schedule(std::span<const StreamDrop> drops, Vec3 right, const JobHandle& after);

    /// Both are valid once the handle is complete.
    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Triangles() const { return _triangles; }

private:
    struct PathPoint {
        Vec3 position;
        Vec3 direction;
        float scale = 0.0F;
    };

    void CalculateBasePoint(std::size_t index);
    void CalculatePathPoint(std::size_t index);
    float ScaleAt(float time) const;
    void CalculateCups();
    /// Rounds the path off from `tip` inward. Returns `length` plus that of the cup.
    template <class Iterator>
    float RoundCup(Iterator tip, std::size_t segments, float baseScale, float length);
    void CalculateRing(std::size_t index);
    /// Joins ring `index` to the next one.
    void CalculateTriangles(std::size_t index);

    Settings _settings;
    std::span<const StreamDrop> _drops;
    Vec3 _right;
    std::vector<PathPoint> _basePoints;
    std::vector<PathPoint> _pathPoints;
    std::vector<float> _cupLengths;
    std::vector<Vec3> _vertices;
    std::vector<std::uint32_t> _triangles;
};

}  // namespace overcoat
