/*
 * Guides an agent along its route with a Detour path corridor, which holds the current position,
 * the target and the polygons between them. `PlanTo` replaces the route, `Next` reports the corner
 * to head for, and `MoveBy` advances the position. All three work on that one corridor, so a step
 * changes what the next lookup returns.
 */
#include "platform/navigation/detail/corridor.h"

#include <array>
#include <limits>

#include "platform/navigation/detail/bake.h"

namespace overcoat {
namespace {

constexpr int kCornersAhead = 6;
/// How far ahead a straight line of sight may shorten the route.
constexpr float kShortcutRange = 30.0F;

}  // namespace

Corridor::Corridor(NavMeshData mesh, const NavPoint& start) : _mesh(std::move(mesh)) {
    // One more than a route can hold, because the library keeps a spare place.
    _path.init(NavMesh::kMaxRoutePolygons + 1);
    _path.reset(start.polygon, Floats(start.position));
}

Vec3 Corridor::Position() const {
    const float* position = _path.getPos();
    return {position[0], position[1], position[2]};
}

void Corridor::PlanTo(Vec3 goal) {
    const NavRoute route = _mesh->Route({_path.getFirstPoly(), Position()}, goal);
    // The target is the end that the route reports rather than `goal`, so that it belongs to the
    // polygons passed with it.
    _path.setCorridor(Floats(route.end), route.polygons.data(),
                      static_cast<int>(route.polygons.size()));
}

std::optional<Waypoint> Corridor::Next() {
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags{};
    std::array<dtPolyRef, kCornersAhead> polygons{};
    const int count = _path.findCorners(Floats(corners[0]), flags.data(), polygons.data(),
                                        kCornersAhead, &_mesh->Query(), &_mesh->Filter());
    if (count == 0) {
        return std::nullopt;
    }
    Waypoint next{.position = corners[0]};
    if ((flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0) {
        next.link = _mesh->Crossing(polygons[0], corners[0]);
    }
    Vec3 from = Position();
    // Adds up the legs from the current position: corners 3 and then 2 further on give 5.
    for (const Vec3 corner : std::span(corners.data(), count)) {
        next.distanceLeft += Distance(std::exchange(from, corner), corner);
    }
    // The corners found stop short of the target, so the true remainder is unknown and must not
    // look like a near arrival.
    if ((flags[count - 1] & DT_STRAIGHTPATH_END) == 0) {
        next.distanceLeft = std::numeric_limits<float>::infinity();
    }
    if (count > 1) {
        // This reshapes the corridor, so it comes after the corners are read and takes effect at
        // the next call.
        _path.optimizePathVisibility(Floats(corners[1]), kShortcutRange, &_mesh->Query(),
                                     &_mesh->Filter());
    }
    return next;
}

void Corridor::MoveBy(Vec3 step) {
    const Vec3 target = Position() + step;
    // Detour keeps the move on the mesh, so the new position can differ from `target`, for
    // instance along a wall.
    _path.movePosition(Floats(target), &_mesh->Query(), &_mesh->Filter());
}

}  // namespace overcoat
