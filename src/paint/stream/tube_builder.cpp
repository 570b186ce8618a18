/*
 * Builds the mesh of a stream in five job stages, each waiting for the one before: base points,
 * path points, cups, rings, triangles. `Schedule` sizes the shared buffers, and the parallel
 * stages then write only the slots of their own index. The cups change the path's scales in place,
 * so they must come after the path and before the rings that read them. The buffers may not be
 * read or scheduled again until the returned handle is complete.
 */
#include "paint/stream/tube_builder.h"

#include <algorithm>
#include <array>

#include "foundation/math/tween.h"

namespace overcoat {

namespace {

constexpr std::size_t kIndicesPerQuad = 6;

}  // namespace

// With the least 3 drops, two rings a gap give 2 * 2 - 1 = 3 rings. Together with one cup segment
// or more, this keeps the indices in `CalculateCups` from wrapping below zero.
void TubeBuilder::Settings::Check(const ContentNode& node) const {
    node["sides"].Require(sides >= 3, "must be at least 3");
    node["heightSegmentsPerPoint"].Require(heightSegmentsPerPoint >= 2, "must be at least 2");
    node["cupSegments"].Require(cupSegments >= 1, "must be at least 1");
}

JobHandle TubeBuilder::Schedule(std::span<const StreamDrop> drops, Vec3 right,
                                const JobHandle& after) {
    const int gaps = static_cast<int>(drops.size()) - 1;
    const auto rings = static_cast<std::size_t>(
        std::min(_settings.heightSegmentsPerPoint * gaps - 1, kMaxPathPoints));
    const auto sides = static_cast<std::size_t>(_settings.sides);
    // Only the span is kept, so the drops' storage must stay in place until the jobs are done.
    _drops = drops;
    _right = right;
    _basePoints.resize(drops.size());
    _pathPoints.resize(rings);
    _vertices.resize(rings * sides);
    _triangles.resize((rings - 1) * sides * kIndicesPerQuad);

    JobHandle handle = after;
    const auto forEach = [&](std::size_t count, void (TubeBuilder::*step)(std::size_t)) {
        const auto work = [this, step](int index) {
            (this->*step)(static_cast<std::size_t>(index));
        };
        handle = Jobs::ScheduleParallel(static_cast<int>(count), work, handle);
    };
    forEach(drops.size(), &TubeBuilder::CalculateBasePoint);
    forEach(rings, &TubeBuilder::CalculatePathPoint);
    // The cups keep a running total, so they are one job.
    handle = Jobs::Schedule([this] { CalculateCups(); }, handle);
    forEach(rings, &TubeBuilder::CalculateRing);
    forEach(rings - 1, &TubeBuilder::CalculateTriangles);
    return handle;
}

void TubeBuilder::CalculateBasePoint(std::size_t index) {
    // The last drop has no next one and takes the direction of the final gap.
    const std::size_t next = std::min(index + 1, _drops.size() - 1);
    _basePoints[index] = {_drops[index].position,
                          (_drops[next].position - _drops[next - 1].position).Normalized(),
                          _drops[index].scale};
}

void TubeBuilder::CalculatePathPoint(std::size_t index) {
    // Dividing by the ring count keeps `time` below 1, so the division by `1.0 - time` holds.
    // Three rings sample at 0, 1/3 and 2/3; at 1/3, three drops weigh 4/9, 4/9 and 1/9.
    const double time = static_cast<double>(index) / static_cast<double>(_pathPoints.size());
    const std::size_t degree = _basePoints.size() - 1;
    PathPoint point{.position = {}, .direction = {}, .scale = ScaleAt(static_cast<float>(time))};

    // Each Bernstein weight follows from the one before, with no factorial to overflow.
    double weight = std::pow(1.0 - time, static_cast<double>(degree));
    for (std::size_t j = 0; j <= degree; ++j) {
        point.position += _basePoints[j].position * static_cast<float>(weight);
        point.direction += _basePoints[j].direction * static_cast<float>(weight);
        weight *=
            static_cast<double>(degree - j) / static_cast<double>(j + 1) * time / (1.0 - time);
    }
    _pathPoints[index] = point;
}

float TubeBuilder::ScaleAt(float time) const {
    // With 3 drops, time 0.5 gives place 1.5, halfway from drop 1 to drop 2. From the last drop's
    // index on, its scale is held.
    const float place = static_cast<float>(_basePoints.size()) * time;
    const auto before = static_cast<std::size_t>(place);
    if (before + 1 >= _basePoints.size()) {
        return _basePoints.back().scale;
    }
    return Lerp(_basePoints[before].scale, _basePoints[before + 1].scale,
                FTween::InOutSine(place - static_cast<float>(before)));
}

template <class Iterator>
float TubeBuilder::RoundCup(Iterator tip, std::size_t segments, float baseScale, float length) {
    _cupLengths.clear();
    for (Iterator point = tip + 1; _cupLengths.size() + 1 < segments; ++point) {
        length += (point->position - (point - 1)->position).SqrLength();
        _cupLengths.push_back(length);
    }
    tip->scale = 0.0F;
    for (const float lengthSoFar : _cupLengths) {
        ++tip;
        tip->scale = FTween::OutCirc(length > 0.0F ? lengthSoFar / length : 1.0F) * baseScale;
    }
    return length;
}

void TubeBuilder::CalculateCups() {
    const std::size_t rings = _pathPoints.size();
    const std::size_t cup = std::min(static_cast<std::size_t>(_settings.cupSegments), rings - 1);
    // Both scales are read before either cup is written, since short paths overlap: with 3 rings
    // and a cup of 2, `endScale` comes from ring 0, which the near cup sets to 0.
    const float startScale = _pathPoints[cup - 1].scale;
    const float endScale = _pathPoints[rings - cup - 1].scale;
    // The far cup counts on from the length of the near one, which makes it blunter.
    const float startLength = RoundCup(_pathPoints.begin(), cup, startScale, 0.0F);
    RoundCup(_pathPoints.rbegin(), cup, endScale, startLength);
}

void TubeBuilder::CalculateRing(std::size_t index) {
    const PathPoint& point = _pathPoints[index];
    const auto sides = static_cast<std::size_t>(_settings.sides);
    const Quat turn = Quat::AngleAxis(kFullTurn / static_cast<float>(sides), point.direction);
    // A tip's scale is 0, so its vertices fall together and close the tube without a cap.
    Vec3 spoke = _right * point.scale;
    for (std::size_t side = 0; side < sides; ++side) {
        _vertices[index * sides + side] = point.position + spoke;
        spoke = turn * spoke;
    }
}

void TubeBuilder::CalculateTriangles(std::size_t index) {
    const auto sides = static_cast<std::uint32_t>(_settings.sides);
    const std::uint32_t near = static_cast<std::uint32_t>(index) * sides;
    const std::uint32_t far = near + sides;
    // Each ring owns a fixed slice: with 8 sides, ring 1 writes from index 48.
    auto out = _triangles.begin() + static_cast<std::ptrdiff_t>(near * kIndicesPerQuad);
    for (std::uint32_t side = 0; side < sides; ++side) {
        const std::uint32_t next = (side + 1) % sides;
        const std::array<std::uint32_t, kIndicesPerQuad> quad = {
            far + next, far + side, near + next, far + side, near + side, near + next};
        out = std::copy(quad.begin(), quad.end(), out);
    }
}

}  // namespace overcoat
