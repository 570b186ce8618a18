#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/nav_mesh_source.h"

namespace overcoat {

class NavMesh;

/// A baked navigation mesh.
using NavMeshData = std::shared_ptr<NavMesh>;

struct NavPath {
    std::vector<Vec3> corners;  ///< From the start on; empty when the start is off the mesh.
    bool complete = false;      ///< Otherwise it ends as near to the goal as it can get.
};

/// The navigation mesh that agents walk on. One is installed at a time.
class Navigation {
public:
    /// Takes about a tenth of a second for an arena. Throws when there is no walkable ground, or
    /// when a link or a seed does not reach it.
    static NavMeshData Bake(const NavMeshSource& source);

    /// Replaces the installed mesh.
    static void SetData(NavMeshData data);
    static void RemoveAllData();

    /// The point of the mesh that is nearest to `position`, if it lies within `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);
    static NavPath FindPath(Vec3 from, Vec3 to);

    /// Multiplies the length of a link when paths are planned; a negative value ends the override.
    /// Does nothing once the link's mesh has been removed.
    static void SetLinkCostOverride(int linkId, float cost);
};

}  // namespace overcoat
