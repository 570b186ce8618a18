#pragma once

#include <DetourPathCorridor.h>

#include "platform/navigation/detail/nav_mesh.h"
#include "platform/navigation/navigation.h"

namespace overcoat {

/// The next place to walk straight to.
struct Waypoint {
    Vec3 position;
    /// The way left to the end of the route; infinite while a link or many corners lie before it.
    float distanceLeft = 0.0F;
    std::optional<LinkCrossing> link;  ///< Set when a link starts there.
};

/// An agent's place on a mesh and the polygons between it and its goal.
class Corridor {
public:
    Corridor(NavMeshData mesh, const NavPoint& start);

    const NavMeshData& Mesh() const { return _mesh; }
    Vec3 Position() const;

    void PlanTo(Vec3 goal);
    /// Empty at the end of the route.
    std::optional<Waypoint> Next();
    /// Slides along the edges of the mesh.
    void MoveBy(Vec3 step);

private:
    NavMeshData _mesh;
    dtPathCorridor _path;
};

}  // namespace overcoat
