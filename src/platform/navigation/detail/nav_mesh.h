#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh_source.h"

namespace overcoat {

/// A place on a navigation mesh.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons to pass, and where the last of them is left.
struct NavRoute {
    std::vector<dtPolyRef> polygons;
    Vec3 end;
    bool complete = false;
};

/// A baked mesh with its links and the means to search it.
class NavMesh {
public:
    static constexpr int kMaxRoutePolygons = 256;

    explicit NavMesh(const NavMeshSource& source);

    /// The point nearest to `position`, if it lies within `maxDistance`.
    std::optional<NavPoint> Nearest(Vec3 position, float maxDistance) const;
    /// Towards the point of the mesh that is nearest to `goal`.
    NavRoute Route(const NavPoint& start, Vec3 goal) const;

    /// The link behind a polygon, in the direction that starts nearer to `from`.
    LinkCrossing Crossing(dtPolyRef linkPolygon, Vec3 from) const;
    void SetLinkCost(int linkId, float cost);
    void ResetLinkCosts();

    dtNavMeshQuery& Query() { return _query; }
    const dtQueryFilter& Filter() const { return _filter; }

private:
    const dtMeshTile& Tile() const;
    std::vector<dtPolyRef> Neighbours(dtPolyRef polygon) const;
    void FindLinks();
    void CloseUnreachable(const NavMeshSource& source);

    std::unique_ptr<dtNavMesh> _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::vector<OffMeshLink> _links;
    std::vector<dtPolyRef> _linkPolygons;
    std::vector<float> _areaCosts{1.0F};  ///< Each override in use has a polygon area of its own.
};

}  // namespace overcoat
