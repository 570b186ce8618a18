#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/math/vector.h"

namespace overcoat {

// The forms of colliders, in the space of their object.

struct BoxShape {
    Vec3 center;
    Vec3 size = Vec3::One();
};

/// The radius follows the largest axis of the object's scale.
struct SphereShape {
    Vec3 center;
    float radius = 0.5F;
};

enum class Axis { X, Y, Z };

struct CapsuleShape {
    Vec3 center;
    float radius = 0.5F;
    float height = 2.0F;  ///< From tip to tip.
    Axis axis = Axis::Y;
};

/// The convex hull of some points.
struct ConvexShape {
    std::vector<Vec3> points;
};

/// A surface with no inside, solid from both sides. It is for scenery: it cannot be a trigger or
/// belong to a rigid body, and changing its scale is slow.
struct MeshShape {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, ConvexShape, MeshShape>;

}  // namespace overcoat
