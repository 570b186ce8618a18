/*
 * Rounds the corners of polylines and cuts flat polygons into triangles. `RoundCorners` drops
 * repeated points, works out how much of each side a corner may use, and lets `AddCorner` append
 * either one point or an arc, whose number of pieces comes from `ArcSegments`. `Triangulate` works
 * apart from these: it cuts off one corner at a time, with `IsEar` deciding which corner may go.
 * Nothing is kept between calls.
 */
#include "platform/render/mesh/curves.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace overcoat::shapes {
namespace {

constexpr float kSamePlace = 1e-5F;
/// Radians. A corner that turns less is shaded as a curve without being cut.
constexpr float kGentleTurn = 0.5F;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// In a closed line the last point also counts as a neighbour of the first, so a start point given
// again at the end is dropped. Otherwise a side of no length would have no direction.
std::vector<Vec3> WithoutRepeats(std::span<const Vec3> points, bool closed) {
    const auto isSame = [](Vec3 a, Vec3 b) { return Distance(a, b) < kSamePlace; };
    std::vector<Vec3> distinct(points.begin(), points.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end(), isSame), distinct.end());
    if (closed && distinct.size() > 1 && isSame(distinct.front(), distinct.back())) {
        distinct.pop_back();
    }
    return distinct;
}

/// `room` is how much of the shorter side the rounding may take.
void AddCorner(std::vector<CurvePoint>& curve, Vec3 corner, Vec3 in, Vec3 out, float room,
               float radius, float error) {
    // The lower limit stops a line that doubles straight back from reaching a half turn, where the
    // tangent below would grow without bound; it stays under about 45.
    const float turn = std::acos(std::clamp(Dot(in, out), -0.999F, 1.0F));
    const float slope = std::tan(turn / 2.0F);
    // The distance from the corner to where the arc begins on each side. For a right angle the
    // slope is 1, so radius 0.5 cuts 0.5; with a room of 0.3 it cuts 0.3, and the arc's radius
    // shrinks to cut / slope = 0.3.
    const float cut = std::min(radius * slope, room);
    // For a small turn the corner lies about cut * slope / 2 away from the arc, so one point
    // strays by no more than about `error`. With a positive error, this also catches a straight
    // line, whose slope of 0 must not reach the division below.
    if (turn < kGentleTurn && cut * slope < 2.0F * error) {
        curve.push_back({corner, (in + out).Normalized()});
        return;
    }
    // A quadratic curve with this weight on the corner is an arc of a circle.
    const float weight = std::cos(turn / 2.0F);
    const int segments = ArcSegments(cut / slope, turn, error);
    for (int step = 0; step <= segments; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(segments);
        const float start = (1.0F - t) * (1.0F - t);
        const float middle = 2.0F * t * (1.0F - t) * weight;
        const float end = t * t;
        const Vec3 position = corner + (out * end - in * start) * cut / (start + middle + end);
        const Vec3 tangent =
            (in * std::sin(turn * (1.0F - t)) + out * std::sin(turn * t)).Normalized();
        // Arcs that use up a shared side meet in one point with one tangent, which is kept once. A
        // corner of radius 0 has two tangents in one place, so both of its points stay.
        const bool repeatsLast = !curve.empty() &&
                                 Distance(curve.back().position, position) < kSamePlace &&
                                 Distance(curve.back().tangent, tangent) < kSamePlace;
        if (!repeatsLast) {
            curve.push_back({position, tangent});
        }
    }
}

// The corner must turn left, and no other point of the ring may lie in or on the triangle. Points
// are compared by position, so one that coincides with a corner does not block the cut.
bool IsEar(std::span<const Vec2> polygon, std::span<const std::uint32_t> ring, Vec2 a, Vec2 b,
           Vec2 c) {
    const auto isInside = [&](std::uint32_t index) {
        const Vec2& point = polygon[index];
        return point != a && point != b && point != c && Cross(b - a, point - a) >= 0.0F &&
               Cross(c - b, point - b) >= 0.0F && Cross(a - c, point - c) >= 0.0F;
    };
    return Cross(b - a, c - b) > 0.0F && std::ranges::none_of(ring, isInside);
}

}  // namespace

int ArcSegments(float radius, float angle, float error) {
    constexpr float kNarrowestStep = 0.1F;
    // A chord over the angle `step` strays radius * (1 - cos(step / 2)) from its circle; this
    // solves that for `step`. Radius 1 and error 0.02 give about 0.4, so a quarter turn takes
    // 1.571 / 0.4 = 3.9, rounded up to 4 pieces.
    const float step =
        2.0F * std::acos(std::max(1.0F - error / std::max(radius, kSamePlace), 0.0F));
    return std::max(1, static_cast<int>(std::ceil(angle / std::max(step, kNarrowestStep))));
}

std::vector<CurvePoint> RoundCorners(std::span<const Vec3> points, bool closed, float radius,
                                     float error) {
    const std::vector<Vec3> corners = WithoutRepeats(points, closed);
    const std::size_t count = corners.size();
    if (count < 2) {
        throw std::invalid_argument("needs at least two different points");
    }
    std::vector<CurvePoint> curve;
    for (std::size_t index = 0; index < count; ++index) {
        // Adding `count` before subtracting 1 keeps the unsigned index from wrapping below zero.
        // On an open line the ends get a meaningless side here, which the branch below leaves
        // unused.
        const Vec3 in = corners[index] - corners[(index + count - 1) % count];
        const Vec3 out = corners[(index + 1) % count] - corners[index];
        if (!closed && (index == 0 || index == count - 1)) {
            curve.push_back({corners[index], (index == 0 ? out : in).Normalized()});
            continue;
        }
        // Two corners share a side, but a side at an open end belongs to its one corner.
        const float roomIn = in.Length() * (!closed && index == 1 ? 1.0F : 0.5F);
        const float roomOut = out.Length() * (!closed && index == count - 2 ? 1.0F : 0.5F);
        AddCorner(curve, corners[index], in.Normalized(), out.Normalized(),
                  std::min(roomIn, roomOut), radius, error);
    }
    return curve;
}

float SignedArea(std::span<const Vec2> polygon) {
    float doubled = 0.0F;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        doubled += Cross(polygon[index], polygon[(index + 1) % polygon.size()]);
    }
    return doubled / 2.0F;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon) {
    std::vector<std::uint32_t> ring;
    for (std::uint32_t index = 0; index < polygon.size(); ++index) {
        if (Distance(polygon[index], polygon[(index + 1) % polygon.size()]) >= kSamePlace) {
            ring.push_back(index);
        }
    }
    std::vector<std::uint32_t> triangles;
    std::size_t tip = 0;
    // A whole round without a cut ends the loop, which would otherwise never stop on points in one
    // line. A square 0, 1, 2, 3 gives (3, 0, 1), then (1, 2, 3). Moving `tip` on after a cut skips
    // the next corner, so the cuts spread round the polygon.
    for (std::size_t misses = 0; ring.size() >= 3 && misses < ring.size(); ++tip) {
        tip %= ring.size();
        const std::uint32_t before = ring[(tip + ring.size() - 1) % ring.size()];
        const std::uint32_t after = ring[(tip + 1) % ring.size()];
        ++misses;
        if (IsEar(polygon, ring, polygon[before], polygon[ring[tip]], polygon[after])) {
            triangles.insert(triangles.end(), {before, ring[tip], after});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        }
    }
    return triangles;
}

}  // namespace overcoat::shapes
