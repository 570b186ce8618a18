#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace overcoat::shapes {

struct CurvePoint {
    Vec3 position;
    Vec3 tangent;  ///< Unit length.
};

/// How many straight pieces keep an arc within `error` of its circle; the angle is in radians.
int ArcSegments(float radius, float angle, float error);

/// A polyline with its corners rounded. A corner of radius 0 gives two points in one place, one for
/// each side. Throws when there are fewer than two distinct points.
std::vector<CurvePoint> RoundCorners(std::span<const Vec3> points, bool closed, float radius,
                                     float error);

/// Positive when the polygon runs anticlockwise with X right and Y up.
float SignedArea(std::span<const Vec2> polygon);

/// Cuts a simple anticlockwise polygon into triangles, three indices each. Repeated points are
/// passed over.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon);

}  // namespace overcoat::shapes
