#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/mat4.h"
#include "platform/scene/layer.h"

namespace overcoat {

class SceneObject;

/// A way between two points of the mesh that cannot be walked. Agents stop at its start and wait
/// for their owner to carry them across.
struct OffMeshLink {
    Vec3 start;
    Vec3 end;
    int area = 0;  ///< Tells the owner how to cross.
    bool bothWays = false;
};

/// An upright cylinder that agents walk around, such as a building that is placed later.
struct NavObstacle {
    Vec3 base;
    float radius = 1.0F;
    float height = 1.0F;
};

/// What a navigation mesh is baked from, in world space.
struct NavMeshSource {
    float agentRadius = 1.5F;
    float agentHeight = 4.0F;
    float stepHeight = 0.6F;
    float slopeLimit = 45.0F;  ///< Degrees.
    float cellSize = 0.5F;     ///< The grain of the bake: finer is slower.

    std::vector<Vec3> vertices;
    std::vector<int> indices;  ///< Three for each triangle; a floor is clockwise from above.
    /// Both ends of a link must lie within twice the agent's radius of the mesh.
    std::vector<OffMeshLink> links;
    std::vector<NavObstacle> obstacles;
    /// Places where agents start. Ground that cannot be reached from any is left out, such as the
    /// tops and insides of walls. With none, all ground is kept.
    std::vector<Vec3> seeds;

    void AddTriangles(std::span<const Vec3> points, std::span<const std::uint32_t> corners,
                      const Mat4& toWorld = {});
    /// Adds the enabled solid box and mesh colliders of those layers, on `root` and below it,
    /// whether their objects are on or off.
    void AddColliders(const SceneObject& root, LayerMask layers);
};

}  // namespace overcoat
