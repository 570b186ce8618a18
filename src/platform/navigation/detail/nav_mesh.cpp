/*
 * Searches a baked Detour mesh of one tile for nearest points, routes and link crossings. The
 * constructor checks that both ends of each link joined the mesh and, if there are seeds, closes
 * the ground that they cannot reach. Searches share one filter, which passes open polygons only
 * and holds the price of each polygon area. A link goes by its index in `_links`, which the tile
 * keeps as its user id and `_linkPolygons` maps to a polygon.
 */
#include "platform/navigation/detail/nav_mesh.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "platform/navigation/detail/bake.h"

namespace overcoat {
namespace {

constexpr int kSearchNodes = 2048;
/// Farther than any arena is wide.
constexpr float kAnywhere = 10000.0F;

[[noreturn]] void ThrowOffMesh(const char* what, Vec3 place) {
    throw std::runtime_error(fmt::format("{} at ({}, {}, {}) does not reach the navigation mesh",
                                         what, place.x, place.y, place.z));
}

/// Keeps the nearest point in space. The library's own search prefers any polygon straight below.
class NearestSearch : public dtPolyQuery {
public:
    NearestSearch(const dtNavMeshQuery& query, Vec3 position, float maxDistance)
        : _query(query), _position(position), _distance(maxDistance) {}

    // Detour may hand over the polygons in several batches, so the best find is kept in members.
    // `_distance` starts as the limit and shrinks with each nearer point.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (const dtPolyRef polygon : std::span(polygons, count)) {
            Vec3 point;
            _query.closestPointOnPoly(polygon, Floats(_position), Floats(point), nullptr);
            if (const float distance = Distance(point, _position); distance <= _distance) {
                _distance = distance;
                nearest = NavPoint{polygon, point};
            }
        }
    }

    std::optional<NavPoint> nearest;

private:
    const dtNavMeshQuery& _query;
    Vec3 _position;
    float _distance;
};

}  // namespace

NavMesh::NavMesh(const NavMeshSource& source) : _mesh(BakePolygons(source)), _links(source.links) {
    if (dtStatusFailed(_query.init(_mesh.get(), kSearchNodes))) {
        throw std::runtime_error("The navigation mesh cannot be searched");
    }
    _filter.setIncludeFlags(kOpenFlag);
    FindLinks();
    // Without seeds nothing would count as reached, and the whole mesh would be closed.
    if (!source.seeds.empty()) {
        CloseUnreachable(source);
    }
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 position, float maxDistance) const {
    // A polygon's box spans only its corners, and the ground between them may lie higher or lower.
    const Vec3 reach{maxDistance, kAnywhere, maxDistance};
    // The tall box only gathers candidates. Distance is still measured in three dimensions, so a
    // floor 8 units below is refused when `maxDistance` is 5.
    NearestSearch search(_query, position, maxDistance);
    _query.queryPolygons(Floats(position), Floats(reach), &_filter, &search);
    return search.nearest;
}

NavRoute NavMesh::Route(const NavPoint& start, Vec3 goal) const {
    constexpr float kUsualReach = 2.0F;
    // Looks at the polygons near the goal first and at the whole mesh only if there are none. If
    // that fails too, the route leads to its own start.
    std::optional<NavPoint> target = Nearest(goal, kUsualReach);
    if (!target) {
        target = Nearest(goal, kAnywhere).value_or(start);
    }
    NavRoute route{.polygons = std::vector<dtPolyRef>(kMaxRoutePolygons)};
    int count = 0;
    _query.findPath(start.polygon, target->polygon, Floats(start.position),
                    Floats(target->position), &_filter, route.polygons.data(), &count,
                    kMaxRoutePolygons);
    route.polygons.resize(count);
    // A partial route may end on a link, where nobody can stay.
    while (!route.polygons.empty() &&
           std::ranges::count(_linkPolygons, route.polygons.back()) > 0) {
        route.polygons.pop_back();
    }
    if (route.polygons.empty()) {
        route.polygons = {start.polygon};
    }
    // Compares with the target on the mesh, so a goal off the mesh can still have a complete
    // route.
    route.complete = route.polygons.back() == target->polygon;
    _query.closestPointOnPoly(route.polygons.back(), Floats(target->position), Floats(route.end),
                              nullptr);
    return route;
}

LinkCrossing NavMesh::Crossing(dtPolyRef linkPolygon, Vec3 from) const {
    const auto id = static_cast<int>(_mesh->getOffMeshConnectionByRef(linkPolygon)->userId);
    const dtPoly& polygon = Tile().polys[_mesh->decodePolyIdPoly(linkPolygon)];
    // This `area` is the value given with the link. The area of the Detour polygon is something
    // else: `SetLinkCost` uses it to pick a price.
    LinkCrossing crossing{.linkId = id, .area = _links.at(id).area};
    // The tile holds the ends as Detour snapped them to the mesh, while `_links` holds them as
    // they were given.
    std::copy_n(&Tile().verts[polygon.verts[0] * 3], 3, Floats(crossing.start));
    std::copy_n(&Tile().verts[polygon.verts[1] * 3], 3, Floats(crossing.end));
    if (_links[id].bothWays && Distance(from, crossing.end) < Distance(from, crossing.start)) {
        std::swap(crossing.start, crossing.end);
    }
    return crossing;
}

void NavMesh::SetLinkCost(int linkId, float cost) {
    if (linkId < 0 || linkId >= std::ssize(_linkPolygons)) {
        return;
    }
    cost = cost < 0.0F ? 1.0F : cost;
    // Detour prices areas, not single polygons, so links of equal cost share one. Slot 0 holds the
    // plain cost 1, to which a negative cost returns. If 5 is the first other cost, it takes slot
    // 1, and the next link that costs 5 finds it there. Slots are not given back, so a mesh has
    // room for 63 costs besides 1.
    const auto area = std::ranges::find(_areaCosts, cost) - _areaCosts.begin();
    if (area == DT_MAX_AREAS) {
        throw std::length_error("Too many different link costs");
    }
    if (area == std::ssize(_areaCosts)) {
        _areaCosts.push_back(cost);
        _filter.setAreaCost(static_cast<int>(area), cost);
    }
    _mesh->setPolyArea(_linkPolygons[linkId], static_cast<unsigned char>(area));
}

void NavMesh::ResetLinkCosts() {
    for (const dtPolyRef polygon : _linkPolygons) {
        _mesh->setPolyArea(polygon, kPlainArea);
    }
}

const dtMeshTile& NavMesh::Tile() const {
    // Detour makes only the const overload of `getTile` public.
    return *std::as_const(*_mesh).getTile(0);
}

std::vector<dtPolyRef> NavMesh::Neighbours(dtPolyRef polygon) const {
    std::vector<dtPolyRef> neighbours;
    unsigned int next = Tile().polys[_mesh->decodePolyIdPoly(polygon)].firstLink;
    for (; next != DT_NULL_LINK; next = Tile().links[next].next) {
        neighbours.push_back(Tile().links[next].ref);
    }
    return neighbours;
}

void NavMesh::FindLinks() {
    _linkPolygons.assign(_links.size(), 0);
    for (const dtOffMeshConnection& link :
         std::span(Tile().offMeshCons, Tile().header->offMeshConCount)) {
        _linkPolygons.at(link.userId) = _mesh->getPolyRefBase(&Tile()) | link.poly;
    }
    for (std::size_t i = 0; i < _links.size(); ++i) {
        // Detour leaves out a connection that starts outside the tile, so its entry here stays 0.
        // The polygon of any other has one neighbour for each end that found ground, so fewer than
        // two means that an end missed.
        if (_linkPolygons[i] == 0 || Neighbours(_linkPolygons[i]).size() < 2) {
            ThrowOffMesh("An end of the link that starts", _links[i].start);
        }
    }
}

void NavMesh::CloseUnreachable(const NavMeshSource& source) {
    std::vector<dtPolyRef> open;
    for (const Vec3 seed : source.seeds) {
        const std::optional<NavPoint> point = Nearest(seed, 2.0F * source.agentRadius);
        if (!point) {
            ThrowOffMesh("The starting place", seed);
        }
        open.push_back(point->polygon);
    }
    std::set<dtPolyRef> reached;
    while (!open.empty()) {
        const dtPolyRef polygon = open.back();
        open.pop_back();
        // Inserting fails for a polygon seen before, which ends the walk on loops.
        if (reached.insert(polygon).second) {
            std::ranges::copy(Neighbours(polygon), std::back_inserter(open));
        }
    }
    for (int i = 0; i < Tile().header->polyCount; ++i) {
        const dtPolyRef polygon = _mesh->getPolyRefBase(&Tile()) | static_cast<dtPolyRef>(i);
        // Without a flag a polygon fails the filter, so neither `Nearest` nor `Route` enters it.
        _mesh->setPolyFlags(polygon, reached.contains(polygon) ? kOpenFlag : 0);
    }
}

}  // namespace overcoat
