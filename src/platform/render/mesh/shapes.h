#pragma once

#include <span>

#include "platform/render/mesh/mesh_data.h"

/// Builders of white, smooth-shaded shapes, centred on the origin; round ones stand on the Y axis.
/// `error` is how far a facet may stray from the true curve: the smaller, the more triangles.
namespace overcoat::shapes {

/// About half a pixel from the match camera.
constexpr float kDefaultError = 0.02F;

struct LatheOptions {
    float round = 0.0F;     ///< Radius of the profile's corners.
    bool open = false;      ///< Leaves the ends without lids.
    float arc = kFullTurn;  ///< Degrees, centred on +Z.
};

struct ExtrudeOptions {
    float depth = 1.0F;
    float round = 0.0F;  ///< Radius of the outline's corners.
    float bevel = 0.0F;  ///< Radius of the two faces' edges; at most `round`.
};

MeshData Box(Vec3 size, float round, float error = kDefaultError);
MeshData Sphere(float radius, float error = kDefaultError);
/// `height` includes both caps.
MeshData Capsule(float radius, float height, float error = kDefaultError);
MeshData Cylinder(float bottomRadius, float topRadius, float height, float round,
                  float error = kDefaultError);
MeshData Torus(float ringRadius, float tubeRadius, float arc = kFullTurn,
               float error = kDefaultError);
/// Turns a profile of (radius, y) points about the Y axis. A last point that repeats the first
/// makes a ring.
MeshData Lathe(std::span<const Vec2> profile, const LatheOptions& options,
               float error = kDefaultError);
/// Pushes a simple polygon in XY, convex or not, along Z.
MeshData Extrude(std::span<const Vec2> outline, const ExtrudeOptions& options,
                 float error = kDefaultError);
/// A hose with round ends along a path whose bends have the radius `round`.
MeshData Tube(std::span<const Vec3> path, float radius, float round, float error = kDefaultError);
/// In XY, facing -Z, with texture coordinates 0..1.
MeshData Quad(Vec2 size);
/// In XZ, facing up, with u along X and v along Z.
MeshData Plane(Vec2 size);

}  // namespace overcoat::shapes
