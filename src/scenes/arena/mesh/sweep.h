#pragma once

#include <span>
#include <vector>

#include "scenes/arena/mesh/surface_mesh.h"
#include "scenes/arena/plan/outline.h"

namespace overcoat {

/// A flat or sloping plane that geometry is measured from.
struct Slope {
    float height = 0.0F;  ///< In the world, at the map's origin.
    Vec2 rise;            ///< Per unit along x and z.

    Vec3 PointAt(Vec2 place) const { return OnMap(place, height + Dot(rise, place)); }
    Vec3 Normal() const { return OnMap(-rise, 1.0F).Normalized(); }
    SurfaceMesh::Plane AsPlane() const;
};

/// A point of a cross-section through an outline.
struct ProfilePoint {
    float out = 0.0F;      ///< From the outline.
    float up = 0.0F;       ///< From the slope.
    float degrees = 0.0F;  ///< Where it faces: 0 outwards, 90 up, 180 inwards.
};

using Profile = std::vector<ProfilePoint>;

/// The stretch of an outline between two neighbouring points.
struct Stretch {
    Outline::Point from;
    Outline::Point to;

    /// The upright plane through it.
    SurfaceMesh::Plane SidePlane() const;
    /// The level plane along it.
    SurfaceMesh::Plane TopPlane(float height) const;
};

std::vector<Stretch> StretchesOf(const Outline& outline);

/// The band that a cross-section sweeps along a stretch.
MeshData Sweep(const Stretch& stretch, const Profile& profile, const Slope& slope, Color color);
MeshData Sweep(const Outline& outline, const Profile& profile, const Slope& slope, Color color);

/// A flat face from the triangles that `Fill` gives.
MeshData Face(std::span<const Vec2> triangles, const Slope& slope, Color color);

}  // namespace overcoat
