/*
 * Answers calls about the one installed mesh, which is kept in the `Crowd` service and so is the
 * same one that agents walk on. With no mesh installed, lookups come back empty and a cost
 * override does nothing. `Bake` does not install its result; that takes `SetData`.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/detail/bake.h"
#include "platform/navigation/detail/crowd.h"
#include "platform/navigation/detail/nav_mesh.h"

namespace overcoat {
namespace {

/// How far from the mesh a path may start.
constexpr float kStartReach = 5.0F;

}  // namespace

NavMeshData Navigation::Bake(const NavMeshSource& source) {
    return std::make_shared<NavMesh>(source);
}

void Navigation::SetData(NavMeshData data) {
    if (data) {
        // Overrides are stored in the mesh itself, so one that was installed before would bring
        // its old ones back.
        data->ResetLinkCosts();
    }
    // Agents notice the change in `KeepOnMesh`, since their corridors still hold the old mesh.
    Crowd::Get().mesh = std::move(data);
}

void Navigation::RemoveAllData() {
    SetData(nullptr);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 position, float maxDistance) {
    const NavMeshData& mesh = Crowd::Get().mesh;
    const auto point = mesh ? mesh->Nearest(position, maxDistance) : std::nullopt;
    return point ? std::optional(point->position) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    const NavMeshData& mesh = Crowd::Get().mesh;
    const auto start = mesh ? mesh->Nearest(from, kStartReach) : std::nullopt;
    if (!start) {
        return {};
    }
    const NavRoute route = mesh->Route(*start, to);
    NavPath path{std::vector<Vec3>(NavMesh::kMaxRoutePolygons), route.complete};
    int count = 0;
    // Pulls the route straight inside its polygons. Detour writes plain floats, three for each
    // corner, so the vector is sized beforehand and cut to the real count afterwards.
    mesh->Query().findStraightPath(Floats(start->position), Floats(route.end),
                                   route.polygons.data(), static_cast<int>(route.polygons.size()),
                                   Floats(path.corners.front()), nullptr, nullptr, &count,
                                   NavMesh::kMaxRoutePolygons);
    path.corners.resize(count);
    return path;
}

void Navigation::SetLinkCostOverride(int linkId, float cost) {
    if (const NavMeshData& mesh = Crowd::Get().mesh) {
        mesh->SetLinkCost(linkId, cost);
    }
}

}  // namespace overcoat
