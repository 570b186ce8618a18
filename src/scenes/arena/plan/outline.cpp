/*
 * Builds closed, rounded lines on the map and answers questions about them: whether a place is
 * inside, how far away it is, and which triangles fill the area. The constructor fixes the
 * direction and cuts the line into points with outward normals; the other methods rely on that
 * order. Fill joins inverted holes to the outer line through slits, so that a single polygon
 * without holes goes to the triangulation.
 */
#include "scenes/arena/plan/outline.h"

#include <algorithm>
#include <limits>

#include "platform/render/mesh/curves.h"

namespace overcoat {

namespace {

constexpr float kCurveError = 0.03F;
/// Longer sides are cut up, so that the walls along them pack well into a texture.
constexpr float kLongestSide = 20.0F;
constexpr float kShortestSide = 0.01F;

// Positive if the place lies left of the line, negative if right and zero on it. From (0, 0) to
// (10, 0), the place (5, 2) gives 20.
float Side(Vec2 from, Vec2 to, Vec2 place) {
    const Vec2 along = to - from;
    const Vec2 offset = place - from;
    return along.x * offset.y - along.y * offset.x;
}

bool Crosses(Vec2 from, Vec2 to, const std::vector<Vec2>& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // Each segment must have its ends strictly on both sides of the other. Merely touching
        // gives a product of zero, so a slit that ends at a hole's corner is not blocked by the
        // edges meeting there.
        if (Side(from, to, a) * Side(from, to, b) < 0.0F &&
            Side(a, b, from) * Side(a, b, to) < 0.0F) {
            return true;
        }
    }
    return false;
}

std::vector<Vec2> PlacesOf(const Outline& outline) {
    std::vector<Vec2> places;
    for (const Outline::Point& point : outline.Points()) {
        places.push_back(point.place);
    }
    return places;
}

/// Makes the hole part of the polygon's own edge, through the shortest slit that crosses no hole.
void JoinHole(std::vector<Vec2>& polygon, std::vector<Vec2> hole,
              const std::vector<std::vector<Vec2>>& allHoles) {
    float shortest = std::numeric_limits<float>::max();
    auto outerEnd = polygon.begin();
    auto holeEnd = hole.begin();
    for (auto from = polygon.begin(); from != polygon.end(); ++from) {
        if (std::ranges::count(polygon, *from) > 1) {
            continue;  // The end of an earlier slit.
        }
        for (auto to = hole.begin(); to != hole.end(); ++to) {
            const auto blocks = [&](const auto& other) { return Crosses(*from, *to, other); };
            if (Distance(*from, *to) < shortest && std::ranges::none_of(allHoles, blocks)) {
                shortest = Distance(*from, *to);
                outerEnd = from;
                holeEnd = to;
            }
        }
    }
    // The hole is made to start at the slit and return to it, then to go back to the outer corner.
    // With outer A, B, C, hole P, Q, R and a slit from B to Q, the polygon becomes A, B, Q, R, P,
    // Q, B, C.
    std::rotate(hole.begin(), holeEnd, hole.end());
    hole.push_back(hole.front());
    hole.push_back(*outerEnd);
    polygon.insert(outerEnd + 1, hole.begin(), hole.end());
}

}  // namespace

Outline::Outline(std::vector<Vec2> corners, float round) {
    // A negative area means clockwise corners. They are reversed because the normals below point
    // outwards only on an anticlockwise line.
    if (shapes::SignedArea(corners) < 0.0F) {
        std::ranges::reverse(corners);
    }
    std::vector<Vec3> line;
    for (const Vec2 corner : corners) {
        line.push_back(OnMap(corner, 0.0F));
    }
    const auto curve = shapes::RoundCorners(line, true, round, kCurveError);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const shapes::CurvePoint& from = curve[i];
        // A side up to kShortestSide long gets no pieces, which drops its start and merges
        // near-duplicate points. A side of 45 gets three pieces of 15, and one of exactly 20 stays
        // whole.
        const shapes::CurvePoint& to = curve[(i + 1) % curve.size()];
        const int pieces =
            CeilToInt((Distance(from.position, to.position) - kShortestSide) / kLongestSide);
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const Vec3 tangent = Lerp(from.tangent, to.tangent, t).Normalized();
            // The end of a side is left out, as it is the start of the next. The normal is the
            // tangent turned a quarter to the right: heading along +x at the bottom edge, it
            // points to -y.
            _points.push_back(
                {MapPlace(Lerp(from.position, to.position, t)), {tangent.z, -tangent.x}});
        }
    }
}

Outline Outline::Grown(float distance) const {
    Outline grown = *this;
    for (Point& point : grown._points) {
        point.place += point.normal * distance;
    }
    return grown;
}

Outline Outline::Inverted() const {
    Outline inverted = *this;
    std::ranges::reverse(inverted._points);
    for (Point& point : inverted._points) {
        point.normal = -point.normal;
    }
    return inverted;
}

bool Outline::Contains(Vec2 place) const {
    bool inside = false;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vec2 from = _points[i].place;
        const Vec2 to = Next(i).place;
        const bool rises = to.y > place.y;
        // Counts the sides that cross the place's height to its right; an odd count means inside.
        // Treating a point at exactly that height as below makes a corner shared by two rising
        // sides count once. The direction of the line does not matter, so an inverted outline
        // gives the same answer.
        if ((from.y > place.y) != rises && (Side(from, to, place) > 0.0F) == rises) {
            inside = !inside;
        }
    }
    return inside;
}

float Outline::DistanceTo(Vec2 place) const {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vec2 offset = place - _points[i].place;
        const Vec2 along = Next(i).place - _points[i].place;
        // Clamping keeps the nearest point on the side: from (0, 0) to (10, 0), the place (13, 4)
        // projects to 1.3, is held at 1 and lies 5 away. The lower bound on the divisor covers
        // sides of no length.
        const float t = Clamp01(Dot(offset, along) / std::max(along.SqrLength(), kMinVectorLength));
        nearest = std::min(nearest, (offset - along * t).SqrLength());
    }
    return std::sqrt(nearest);
}

std::vector<Vec2> Fill(const Outline& outer, std::span<const Outline> holes) {
    std::vector<Vec2> polygon = PlacesOf(outer);
    std::vector<std::vector<Vec2>> allHoles;
    for (const Outline& hole : holes) {
        allHoles.push_back(PlacesOf(hole));
    }
    // The list of holes is complete before the first is joined, so a slit also avoids those still
    // to come.
    for (const std::vector<Vec2>& hole : allHoles) {
        JoinHole(polygon, hole, allHoles);
    }
    std::vector<Vec2> triangles;
    for (const std::uint32_t index : shapes::Triangulate(polygon)) {
        triangles.push_back(polygon[index]);
    }
    return triangles;
}

}  // namespace overcoat
