/*
 * Makes bands and flat faces relative to a `Slope`, and the planes on which their paint is
 * measured. `Sweep` places a cross-section at both ends of a stretch and joins the two rows; the
 * version for an outline repeats that for its stretches, the last of which leads back to the first
 * point.
 */
#include "scenes/arena/mesh/sweep.h"

namespace overcoat {

SurfaceMesh::Plane Slope::AsPlane() const {
    // Both axes lie in the slope itself, so on a ramp that rises 0.5 per unit along x, 10 units of
    // map measure 11.18 units of paint.
    const Vec3 uAxis = Vec3{1.0F, rise.x, 0.0F}.Normalized();
    return {PointAt({}), uAxis, Cross(uAxis, Normal())};
}

SurfaceMesh::Plane Stretch::SidePlane() const {
    return {OnMap(from.place, 0.0F), OnMap(to.place - from.place, 0.0F).Normalized(), Vec3::Up()};
}

SurfaceMesh::Plane Stretch::TopPlane(float height) const {
    const Vec3 along = SidePlane().uAxis;
    return {OnMap(from.place, height), along, Cross(along, Vec3::Up())};
}

std::vector<Stretch> StretchesOf(const Outline& outline) {
    std::vector<Stretch> stretches;
    for (std::size_t i = 0; i < outline.Points().size(); ++i) {
        stretches.push_back({outline.Points()[i], outline.Next(i)});
    }
    return stretches;
}

MeshData Sweep(const Stretch& stretch, const Profile& profile, const Slope& slope, Color color) {
    MeshData band;
    for (const ProfilePoint& point : profile) {
        const float angle = point.degrees * kDegToRad;
        for (const Outline::Point& end : {stretch.from, stretch.to}) {
            // `out` follows the slope, while `up` is straight up in the world.
            band.AddVertex({.position = slope.PointAt(end.place + end.normal * point.out) +
                                        Vec3::Up() * point.up,
                            .normal = (OnMap(end.normal, 0.0F) * std::cos(angle) +
                                       slope.Normal() * std::sin(angle))
                                          .Normalized(),
                            .color = color});
        }
    }
    // Vertices lie in pairs, `from` then `to`: three profile points give 6 vertices, and quads
    // that start at 0 and 2.
    for (std::uint32_t first = 0; first + 2 < band.vertices.size(); first += 2) {
        band.AddQuad(first, first + 1, first + 3, first + 2);
    }
    return band;
}

MeshData Sweep(const Outline& outline, const Profile& profile, const Slope& slope, Color color) {
    MeshData band;
    for (const Stretch& stretch : StretchesOf(outline)) {
        band.Append(Sweep(stretch, profile, slope, color));
    }
    return band;
}

MeshData Face(std::span<const Vec2> triangles, const Slope& slope, Color color) {
    MeshData face;
    for (const Vec2 place : triangles) {
        face.AddVertex(
            {.position = slope.PointAt(place), .normal = slope.Normal(), .color = color});
    }
    // Takes three corners at a time, so their count must be a multiple of three.
    for (std::uint32_t first = 0; first < triangles.size(); first += 3) {
        face.AddTriangle(first, first + 1, first + 2);
    }
    return face;
}

}  // namespace overcoat
