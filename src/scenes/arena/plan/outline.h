#pragma once

#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace overcoat {

/// A place on an arena's map, where x is world x and y is world z, at a height.
constexpr Vec3 OnMap(Vec2 place, float height) {
    return {place.x, height, place.y};
}

constexpr Vec2 MapPlace(Vec3 position) {
    return {position.x, position.z};
}

/// A closed line with round corners on an arena's map.
class Outline {
public:
    struct Point {
        Vec2 place;
        Vec2 normal;  ///< Outwards, of length 1.
    };

    Outline() = default;
    /// The corners may go round either way. Where a side is too short for the radius `round`, its
    /// corners are tighter.
    Outline(std::vector<Vec2> corners, float round);

    /// Anticlockwise with x to the right and y up; no two neighbours are far apart.
    const std::vector<Point>& Points() const { return _points; }
    /// The point after `index`, wrapping round.
    const Point& Next(std::size_t index) const { return _points[(index + 1) % _points.size()]; }

    /// Moved outwards, or inwards by a negative distance, by less than the radius of its corners.
    Outline Grown(float distance) const;
    /// The same line as the edge of a hole: it runs the other way, and its normals point inside.
    Outline Inverted() const;

    bool Contains(Vec2 place) const;
    /// To the nearest point of the line, from either side.
    float DistanceTo(Vec2 place) const;

private:
    std::vector<Point> _points;
};

/// Three places for each triangle of the area inside `outer` and outside the inverted `holes`.
std::vector<Vec2> Fill(const Outline& outer, std::span<const Outline> holes = {});

}  // namespace overcoat
