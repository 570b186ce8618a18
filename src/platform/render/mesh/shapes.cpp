/*
 * Builds shape meshes, most of them through two general makers. `Revolve` turns a profile about
 * the Y axis for the sphere, capsule, torus and lathe, and the cylinder goes through `Lathe`;
 * `Slab` runs a bevelled edge round an outline for the box and the extrusion. Both, like `Tube`,
 * append their vertices row by row, and `JoinRows` relies on that order to find neighbours by
 * index alone. Normals come from the profiles and path, not from finished triangles.
 */
#include "platform/render/mesh/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/render/mesh/curves.h"

namespace overcoat::shapes {
namespace {

// In radians, while `kFullTurn` and the `arc` parameters are in degrees.
constexpr float kQuarterTurn = kPi / 2.0F;
constexpr int kLeastSides = 6;

// For `Revolve`, x is the distance from the axis and y the height. For `Slab`, an outline lies in
// XY, while an edge holds the offset from the side in x and the Z position in y.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Even, so that shapes are symmetric across both axes.
int Sides(float radius, float error) {
    // `ArcSegments` is asked for half a turn and its answer doubled: 5 segments make 10 sides,
    // while 2 would make 4 and are raised to 6.
    return std::max(kLeastSides, 2 * ArcSegments(radius, kPi, error));
}

/// Joins the vertices, which lie in rows of `columns`, into a skin; `wrap` also joins each row's
/// end to its start.
void JoinRows(MeshData& mesh, std::size_t columns, bool wrap) {
    const auto width = static_cast<std::uint32_t>(columns);
    for (std::uint32_t row = 0; row + width < mesh.vertices.size(); row += width) {
        for (std::uint32_t column = 0; column + (wrap ? 0 : 1) < width; ++column) {
            const std::uint32_t next = (column + 1) % width;
            mesh.AddQuad(row + column, row + next, row + width + next, row + width + column);
        }
    }
}

// Includes both ends, so it adds `segments` + 1 points. With a radius of 0 they coincide, but
// their normals still fan out, so the flat faces on either side of a sharp edge keep their own
// normals.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int segments) {
    for (int step = 0; step <= segments; ++step) {
        const Vec2 normal = Direction(from + (to - from) * Share(step, segments));
        profile.push_back({center + normal * radius, normal});
    }
}

/// Anticlockwise, with outward normals.
Profile RoundedProfile(std::span<const Vec2> points, bool closed, float round, float error) {
    std::vector<Vec3> corners;
    for (const Vec2& point : points) {
        corners.push_back({point.x, point.y, 0.0F});
    }
    // An open profile is not turned round here; `Lathe` puts it in the right order first.
    if (closed && SignedArea(points) < 0.0F) {
        std::ranges::reverse(corners);
    }
    Profile profile;
    for (const CurvePoint& point : RoundCorners(corners, closed, round, error)) {
        // The outward normal is the tangent turned a quarter clockwise: going up the right side,
        // (0, 1) becomes (1, 0).
        profile.push_back(
            {{point.position.x, point.position.y}, {point.tangent.y, -point.tangent.x}});
    }
    return profile;
}

MeshData Revolve(const Profile& profile, float arc, float error) {
    const auto radiusOf = [](const ProfilePoint& point) { return point.position.x; };
    const float widest = radiusOf(std::ranges::max(profile, {}, radiusOf));
    // `Sides` counts for a full turn: 12 sides and an arc of 90 leave 3.
    const int sides = std::max(
        2, static_cast<int>(std::ceil(static_cast<float>(Sides(widest, error)) * arc / kFullTurn)));
    MeshData mesh;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const ProfilePoint& point = profile[row];
        const float v = static_cast<float>(row) / static_cast<float>(profile.size() - 1);
        for (int side = 0; side <= sides; ++side) {
            // The quarter turn puts the middle of the arc on +Z: an arc of 180 runs from +X to -X.
            const Vec2 around =
                Direction(kQuarterTurn + arc * kDegToRad * (Share(side, sides) - 0.5F));
            mesh.AddVertex(
                {.position = {around.x * point.position.x, point.position.y,
                              around.y * point.position.x},
                 .normal = {around.x * point.normal.x, point.normal.y, around.y * point.normal.x},
                 .uv = {Share(side, sides), v}});
        }
    }
    // A full turn ends with a second column at the place of the first, with u at 1 instead of 0,
    // so the rows must not wrap.
    JoinRows(mesh, static_cast<std::size_t>(sides) + 1, false);
    return mesh;
}

/// The section of a slab from its lower face to its upper one: x is the inset from the side,
/// negated.
Profile BevelledEdge(float thickness, float bevel, int segments) {
    Profile edge;
    // Callers keep `bevel` within half the thickness, or this would be negative. A thickness of 1
    // and a bevel of 0.1 centre the arcs on -0.4 and 0.4; the gap between them becomes the flat
    // side.
    const float straight = thickness / 2.0F - bevel;
    AddArc(edge, {-bevel, -straight}, bevel, -kQuarterTurn, 0.0F, segments);
    AddArc(edge, {-bevel, straight}, bevel, 0.0F, kQuarterTurn, segments);
    return edge;
}

/// Runs an edge round an outline in XY and closes both faces.
MeshData Slab(const Profile& outline, const Profile& edge) {
    MeshData mesh;
    for (const ProfilePoint& level : edge) {
        for (const ProfilePoint& point : outline) {
            const Vec2 place = point.position + point.normal * level.position.x;
            mesh.AddVertex({.position = {place.x, place.y, level.position.y},
                            .normal = {point.normal.x * level.normal.x,
                                       point.normal.y * level.normal.x, level.normal.y},
                            .uv = place});
        }
    }
    JoinRows(mesh, outline.size(), true);

    std::vector<Vec2> polygon;
    for (const ProfilePoint& point : outline) {
        polygon.push_back(point.position);
    }
    // Triangulates the full outline, not the inset one. The indices still fit the first and last
    // rows, which hold the same points in the same order. Normals there point along Z, so the
    // faces can share the edge's vertices.
    const std::vector<std::uint32_t> face = Triangulate(polygon);
    for (const auto row :
         {std::uint32_t{0}, static_cast<std::uint32_t>(mesh.vertices.size() - outline.size())}) {
        for (std::size_t first = 0; first < face.size(); first += 3) {
            mesh.AddTriangle(row + face[first], row + face[first + 1], row + face[first + 2]);
        }
    }
    return mesh;
}

MeshData Rectangle(Vec3 across, Vec3 along, Vec3 normal) {
    MeshData mesh;
    for (const Vec2& uv :
         {Vec2{0.0F, 0.0F}, Vec2{0.0F, 1.0F}, Vec2{1.0F, 1.0F}, Vec2{1.0F, 0.0F}}) {
        mesh.AddVertex({.position = across * (uv.x - 0.5F) + along * (uv.y - 0.5F),
                        .normal = normal,
                        .uv = uv});
    }
    mesh.AddQuad(0, 1, 2, 3);
    return mesh;
}

}  // namespace

MeshData Box(Vec3 size, float round, float error) {
    // Half the smallest side is the most that fits: a size of (1, 2, 0.2) cuts a `round` of 0.3 to
    // 0.1.
    const float radius = std::min(round, std::min({size.x, size.y, size.z}) / 2.0F);
    const int segments = ArcSegments(radius, kQuarterTurn, error);
    const Vec2 inner = {size.x / 2.0F - radius, size.y / 2.0F - radius};
    Profile outline;
    float angle = 0.0F;
    for (const Vec2& corner :
         {Vec2{1.0F, 1.0F}, Vec2{-1.0F, 1.0F}, Vec2{-1.0F, -1.0F}, Vec2{1.0F, -1.0F}}) {
        AddArc(outline, inner * corner, radius, angle, angle + kQuarterTurn, segments);
        angle += kQuarterTurn;
    }
    return Slab(outline, BevelledEdge(size.z, radius, segments));
}

MeshData Sphere(float radius, float error) {
    Profile profile;
    AddArc(profile, {}, radius, -kQuarterTurn, kQuarterTurn, std::max(4, Sides(radius, error) / 2));
    return Revolve(profile, kFullTurn, error);
}

MeshData Capsule(float radius, float height, float error) {
    // A height below two radii gives a sphere instead of caps that pass through each other. The
    // wall needs no points of its own, as `JoinRows` links the two arcs.
    const float straight = std::max(height / 2.0F - radius, 0.0F);
    const int segments = std::max(2, ArcSegments(radius, kQuarterTurn, error));
    Profile profile;
    AddArc(profile, {0.0F, -straight}, radius, -kQuarterTurn, 0.0F, segments);
    AddArc(profile, {0.0F, straight}, radius, 0.0F, kQuarterTurn, segments);
    return Revolve(profile, kFullTurn, error);
}

MeshData Cylinder(float bottomRadius, float topRadius, float height, float round, float error) {
    const std::array<Vec2, 2> side{{{bottomRadius, -height / 2.0F}, {topRadius, height / 2.0F}}};
    return Lathe(side, {.round = round}, error);
}

MeshData Torus(float ringRadius, float tubeRadius, float arc, float error) {
    Profile profile;
    AddArc(profile, {ringRadius, 0.0F}, tubeRadius, -kPi, kPi, Sides(tubeRadius, error));
    MeshData mesh = Revolve(profile, arc, error);
    // A partial ring has open ends, so a whole sphere closes each. Their angles match the first
    // and last columns of `Revolve`.
    if (arc < kFullTurn) {
        for (const float side : {-0.5F, 0.5F}) {
            const Vec2 end = Direction(kQuarterTurn + arc * kDegToRad * side) * ringRadius;
            mesh.Append(Sphere(tubeRadius, error).Transform(Mat4::Compose({end.x, 0.0F, end.y})));
        }
    }
    return mesh;
}

MeshData Lathe(std::span<const Vec2> profile, const LatheOptions& options, float error) {
    if (profile.size() < 2) {
        throw std::invalid_argument("needs at least two points");
    }
    if (profile.front() == profile.back()) {
        Profile ring = RoundedProfile(profile, true, options.round, error);
        // `Revolve` does not join the last row to the first, so the ring must repeat its first
        // point.
        ring.push_back(ring.front());
        return Revolve(ring, options.arc, error);
    }
    // The points on the axis form the lids and close the shape for `SignedArea`. A side from (1,
    // 0) to (1, 2) becomes a rectangle of positive area; the same side given from the top down is
    // reversed.
    std::vector<Vec2> points{Vec2{0.0F, profile.front().y}};
    points.insert(points.end(), profile.begin(), profile.end());
    points.push_back({0.0F, profile.back().y});
    if (SignedArea(points) < 0.0F) {
        std::ranges::reverse(points);
    }
    // The lids can go only now, since finding the direction needed them.
    const std::size_t lid = options.open ? 1 : 0;
    const auto used = std::span<const Vec2>(points).subspan(lid, points.size() - 2 * lid);
    return Revolve(RoundedProfile(used, false, options.round, error), options.arc, error);
}

MeshData Extrude(std::span<const Vec2> outline, const ExtrudeOptions& options, float error) {
    if (SignedArea(outline) == 0.0F) {
        throw std::invalid_argument("needs an outline that encloses something");
    }
    // Beyond `round`, the inset would pull points past the centres of the corners; beyond half the
    // depth, the two bevels would overlap. With a large enough `round`, a depth of 0.1 cuts a
    // bevel of 0.06 to 0.05.
    const float bevel = std::min({options.bevel, options.round, options.depth / 2.0F});
    return Slab(RoundedProfile(outline, true, options.round, error),
                BevelledEdge(options.depth, bevel, ArcSegments(bevel, kQuarterTurn, error)));
}

MeshData Tube(std::span<const Vec3> path, float radius, float round, float error) {
    // A bend tighter than the tube's radius would fold its inner side through itself.
    const std::vector<CurvePoint> curve = RoundCorners(path, false, std::max(round, radius), error);
    const int sides = Sides(radius, error);
    const int capSegments = std::max(2, ArcSegments(radius, kQuarterTurn, error));
    MeshData mesh;
    const Vec3 start = curve.front().tangent;
    // A cross product with a parallel vector is zero, so a steep start uses another axis than up.
    Vec3 across = Cross(start, std::abs(start.y) < 0.5F ? Vec3::Up() : Vec3::Right());
    // `latitude` tilts the ring's normals along the path, which closes the ends.
    const auto addRing = [&](const CurvePoint& point, float latitude) {
        // `across` carries over from ring to ring and is only straightened against the new
        // tangent, which keeps the skin from twisting. Rings must therefore be added in path
        // order.
        across = ProjectOnPlane(across, point.tangent).Normalized();
        for (int side = 0; side < sides; ++side) {
            const Vec3 outward =
                Quat::AngleAxis(kFullTurn * Share(side, sides), point.tangent) * across;
            const Vec3 normal = outward * std::cos(latitude) + point.tangent * std::sin(latitude);
            mesh.AddVertex({.position = point.position + normal * radius, .normal = normal});
        }
    };
    // Runs from the tip to just before latitude 0, which the path's first ring supplies: two
    // segments give -90 and -45 degrees. The caps reach `radius` beyond the path's ends.
    for (int step = capSegments; step > 0; --step) {
        addRing(curve.front(), -kQuarterTurn * Share(step, capSegments));
    }
    for (const CurvePoint& point : curve) {
        addRing(point, 0.0F);
    }
    for (int step = 1; step <= capSegments; ++step) {
        addRing(curve.back(), kQuarterTurn * Share(step, capSegments));
    }
    JoinRows(mesh, static_cast<std::size_t>(sides), true);
    return mesh;
}

MeshData Quad(Vec2 size) {
    return Rectangle({size.x, 0.0F, 0.0F}, {0.0F, size.y, 0.0F}, {0.0F, 0.0F, -1.0F});
}

MeshData Plane(Vec2 size) {
    return Rectangle({size.x, 0.0F, 0.0F}, {0.0F, 0.0F, size.y}, {0.0F, 1.0F, 0.0F});
}

}  // namespace overcoat::shapes
