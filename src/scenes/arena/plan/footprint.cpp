/*
 * Turns the description of a piece in a content file into an Outline on the map. ReadPolygon
 * reduces whichever shape is given to corners and a suggested corner radius; ReadFootprint then
 * turns and shifts the corners, applies the placement of this copy and lets the file override the
 * radius. Corners may come out in either direction, for instance after a mirrored placement,
 * because Outline puts them in order itself.
 */
#include "scenes/arena/plan/footprint.h"

#include <algorithm>

#include "platform/content/content_node.h"

namespace overcoat {

namespace {

/// Tighter corners could not hold a bevel.
constexpr float kLeastRound = 0.4F;

enum class Completion { Mirror, Turn, Both };

struct Polygon {
    std::vector<Vec2> corners;
    float round = 0.0F;
};

// The least size is twice kLeastRound, so half of an accepted width is still a radius that the
// corners can have.
float ReadSize(const ContentNode& node) {
    const auto size = node.As<float>();
    node.Require(size >= 2.0F * kLeastRound, "must be at least 0.8");
    return size;
}

std::vector<Vec2> BoxCorners(Vec2 size) {
    const Vec2 half = size / 2.0F;
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

/// The corners of a band along a path, with mitred bends.
std::vector<Vec2> BandCorners(const ContentNode& pathNode, float width) {
    const auto path = pathNode.As<std::vector<Vec2>>();
    pathNode.Require(path.size() >= 2 && std::ranges::adjacent_find(path) == path.end(),
                     "must have two or more different points");
    const auto direction = [&](std::size_t side) {
        // The last point has no side after it, so its index falls back to the last side. Both ends
        // of the path thus see the same direction twice and are cut off square.
        const std::size_t index = std::min(side, path.size() - 2);
        return (path[index + 1] - path[index]).Normalized();
    };
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 along = (direction(i == 0 ? 0 : i - 1) + direction(i)).Normalized();
        // Where a path doubles straight back, as in (0, 0), (10, 0), (0, 0), the two directions
        // cancel out, and the mitre below would divide by zero.
        pathNode.Require(along != Vec2{}, "must not turn back on itself");
        // Dividing by the cosine of half the bend keeps the band equally wide through it. For the
        // path (0, 0), (10, 0), (10, 10) of width 4, the middle point gets a side of (2, -2), so
        // its corners are (12, -2) and (8, 2).
        const Vec2 side = Vec2{along.y, -along.x} * (width / 2.0F / Dot(along, direction(i)));
        corners.push_back(path[i] + side);
        // One edge grows at the back and the other at the front, so the list runs up one side and
        // down the other as a closed loop.
        corners.insert(corners.begin(), path[i] - side);
    }
    return corners;
}

// Mirroring comes before turning, so with Both each team's sector holds the given corners and
// their mirror image. With four teams the copies are then turned by a quarter, a half and three
// quarters of a circle.
std::vector<Vec2> Completed(std::vector<Vec2> corners, Completion completion, int teamCount) {
    if (completion != Completion::Turn) {
        // Loops over a copy, as inserting would invalidate the iterators. Inserting in front
        // reverses the mirrored corners, so a, b becomes b', a', a, b and the line stays
        // connected.
        for (const Vec2 corner : std::vector(corners)) {
            corners.insert(corners.begin(), Placement{.isMirrored = true}(corner));
        }
    }
    if (completion != Completion::Mirror) {
        const std::vector<Vec2> sector = corners;
        for (int team = 1; team < teamCount; ++team) {
            const float degrees =
                kFullTurn * static_cast<float>(team) / static_cast<float>(teamCount);
            for (const Vec2 corner : sector) {
                corners.push_back(Turned(corner, degrees));
            }
        }
    }
    return corners;
}

Polygon ReadPolygon(const ContentNode& piece, int teamCount, float defaultRound) {
    if (piece.Has("box")) {
        const auto size = piece.Read<Vec2>("box");
        piece["box"].Require(std::min(size.x, size.y) >= 2.0F * kLeastRound,
                             "must be at least 0.8 each way");
        return {BoxCorners(size), defaultRound};
    }
    if (piece.Has("disc")) {
        const float radius = ReadSize(piece["disc"]);
        // A square whose corners are rounded by half its side is a circle: radius 3 gives a 6 by 6
        // box with rounding 3.
        return {BoxCorners(Vec2::One() * (2.0F * radius)), radius};
    }
    if (piece.Has("path")) {
        const float width = ReadSize(piece["width"]);
        return {BandCorners(piece["path"], width), width / 2.0F};
    }
    piece.Require(piece.Has("outline"), "must have a box, a disc, a path or an outline");
    auto corners = piece.Read<std::vector<Vec2>>("outline");
    if (piece.Has("complete")) {
        const auto completion = piece["complete"].AsEnum<Completion>({"mirror", "turn", "both"});
        corners = Completed(std::move(corners), completion, teamCount);
    }
    // Counted after completion, so an outline of two corners is enough if mirroring makes it four.
    piece["outline"].Require(corners.size() >= 3, "must have three or more corners");
    return {corners, defaultRound};
}

}  // namespace

Vec2 Turned(Vec2 place, float degrees) {
    const float sine = std::sin(degrees * kDegToRad);
    const float cosine = std::cos(degrees * kDegToRad);
    return {place.x * cosine - place.y * sine, place.x * sine + place.y * cosine};
}

// A key that ReadPolygon or ReadFootprint starts to read has to be added here as well.
std::vector<std::string_view> FootprintKeys() {
    return {"box", "disc", "path", "width", "outline", "complete", "round", "at", "turn"};
}

Outline ReadFootprint(const ContentNode& piece, Placement placement, int teamCount,
                      float defaultRound) {
    Polygon polygon = ReadPolygon(piece, teamCount, defaultRound);
    const auto at = piece.Read("at", Vec2{});
    const auto turn = piece.Read("turn", 0.0F);
    for (Vec2& corner : polygon.corners) {
        // The order matters: the piece turns about its own origin, moves to its place, and only
        // then is mirrored and turned about the map's origin with the rest of its copy.
        corner = placement(at + Turned(corner, turn));
    }
    return {polygon.corners, std::max(piece.Read("round", polygon.round), kLeastRound)};
}

}  // namespace overcoat
