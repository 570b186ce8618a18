/*
 * Turns triangles, obstacles and links into a Detour navigation mesh. `Bake` runs its stages in a
 * fixed order: triangles become voxels, voxels become walkable ground, ground becomes polygons,
 * and polygons and links are packed into a tile. Each stage reads what the one before left in the
 * Recast members, so none can be skipped or moved. A step that fails throws through `Require`, and
 * the members then free their working data. Only the finished mesh outlives the bake.
 */
#include "platform/navigation/detail/bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <numeric>
#include <stdexcept>
#include <string>

namespace overcoat {
namespace {

// The height of a voxel in world units, and so the finest step that agent height and climb can be
// told apart by.
constexpr float kCellHeight = 0.05F;
// Isolated regions with fewer cells are dropped. The count is in cells, so the area it stands for
// grows with the square of the cell size.
constexpr int kMinRegionCells = 16;
// Regions smaller than this are merged into a neighbour where possible.
constexpr int kMergeRegionCells = 400;
// How far a simplified outline may stray from the voxel edge.
constexpr float kEdgeErrorCells = 1.0F;
constexpr int kMaxEdgeCells = 32;
constexpr float kHeightSampleCells = 3.0F;
constexpr float kHeightError = 0.1F;
/// How far above or below the mesh the end of a link may lie.
constexpr float kLinkHeightReach = 2.0F;

void Require(bool holds, const char* step) {
    if (!holds) {
        throw std::runtime_error(std::string("The navigation mesh cannot be baked: ") + step);
    }
}

// Recast objects have to go back through their matching free function, which is kept as the
// deleter.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The stages of one bake, each of which feeds the next.
class Bake {
public:
    explicit Bake(const NavMeshSource& source) : _source(source) {}

    std::unique_ptr<dtNavMesh> Run() {
        Voxelise();
        FindWalkableGround();
        TracePolygons();
        return Assemble();
    }

private:
    // Rounds up so that headroom is never underrated: a height of 1.82 takes 37 cells, not 36.
    int HeightCells() const { return CeilToInt(_source.agentHeight / kCellHeight); }

    /// The rise of the steepest slope from one cell to the next has to count as climbable.
    int ClimbCells() const {
        // At a limit of 45 degrees, with cells of 0.18 and a step of 0.1, the rise of 0.18 wins
        // and 3.6 rounds up to 4 cells.
        const float rise = std::tan(_source.slopeLimit * kDegToRad) * _source.cellSize;
        return CeilToInt(std::max(_source.stepHeight, rise) / kCellHeight);
    }

    void Voxelise() {
        const auto vertexCount = static_cast<int>(_source.vertices.size());
        const auto triangleCount = static_cast<int>(_source.indices.size() / 3);
        Require(triangleCount > 0, "there are no triangles");
        // `minmax` needs a range that is not empty, which the triangle check has just ensured.
        // Once the indices pass as well, there is at least one vertex for `front()`.
        const auto [lowest, highest] = std::ranges::minmax(_source.indices);
        Require(lowest >= 0 && highest < vertexCount, "a triangle names a missing vertex");

        const float* vertices = Floats(_source.vertices.front());
        Vec3 min;
        Vec3 max;
        rcCalcBounds(vertices, vertexCount, Floats(min), Floats(max));
        min.y -= kCellHeight;
        max.y += _source.agentHeight;
        int width = 0;
        int depth = 0;
        rcCalcGridSize(Floats(min), Floats(max), _source.cellSize, &width, &depth);
        Require(rcCreateHeightfield(&_context, _voxels, width, depth, Floats(min), Floats(max),
                                    _source.cellSize, kCellHeight),
                "making the grid");

        // Marking only touches triangles that are flat enough. Steep ones keep the null area, so
        // they still become voxels that block the way but cannot be walked on.
        std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
        rcMarkWalkableTriangles(&_context, _source.slopeLimit, vertices, vertexCount,
                                _source.indices.data(), triangleCount, areas.data());
        Require(rcRasterizeTriangles(&_context, vertices, vertexCount, _source.indices.data(),
                                     areas.data(), triangleCount, _voxels, ClimbCells()),
                "voxelising");
    }

    void FindWalkableGround() {
        // This lets agents step onto low obstacles such as kerbs. The headroom filter has to come
        // second, or spans under a low ceiling could be marked walkable again.
        rcFilterLowHangingWalkableObstacles(&_context, ClimbCells(), _voxels);
        rcFilterWalkableLowHeightSpans(&_context, HeightCells(), _voxels);
        Require(
            rcBuildCompactHeightfield(&_context, HeightCells(), ClimbCells(), _voxels, *_ground),
            "finding the ground");
        for (const NavObstacle& obstacle : _source.obstacles) {
            // Starts one step lower and is taller by as much, so the top stays put while ground
            // just below the base is covered too. Base 1, height 2 and step 0.3 block 0.7 to 3.
            const Vec3 base = obstacle.base + Vec3::Down() * _source.stepHeight;
            rcMarkCylinderArea(&_context, Floats(base), obstacle.radius,
                               obstacle.height + _source.stepHeight, RC_NULL_AREA, *_ground);
        }
        // Runs after the obstacles are marked, so that they get the agent's margin as well as the
        // walls. A radius of 0.5 with cells of 0.2 rounds up to 3 cells.
        const int radiusCells = CeilToInt(_source.agentRadius / _source.cellSize);
        Require(rcErodeWalkableArea(&_context, radiusCells, *_ground), "keeping clear of walls");
    }

    void TracePolygons() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        // Each call needs the result of the one before, and `&&` stops at the first failure. The
        // border of 0 fits a single tile, which has no neighbours.
        Require(
            rcBuildDistanceField(&_context, *_ground) &&
                rcBuildRegions(&_context, *_ground, 0, kMinRegionCells, kMergeRegionCells) &&
                rcBuildContours(&_context, *_ground, kEdgeErrorCells, kMaxEdgeCells, *contours) &&
                rcBuildPolyMesh(&_context, *contours, DT_VERTS_PER_POLYGON, *_polygons),
            "tracing the polygons");
        Require(_polygons->npolys > 0, "there is no walkable ground");
        Require(
            rcBuildPolyMeshDetail(&_context, *_polygons, *_ground,
                                  kHeightSampleCells * _source.cellSize, kHeightError, *_heights),
            "measuring heights");
        // A polygon without flags passes no default Detour filter. Both arrays must be filled
        // before `Assemble` packs them.
        std::fill_n(_polygons->flags, _polygons->npolys, kOpenFlag);
        std::fill_n(_polygons->areas, _polygons->npolys, kPlainArea);
    }

    dtNavMeshCreateParams GroundParameters() const {
        // The parameters point into `_polygons` and `_heights` rather than copying them, so both
        // must live until the tile is packed. The braces zero the fields that are not set below.
        dtNavMeshCreateParams parameters{};
        parameters.verts = _polygons->verts;
        parameters.vertCount = _polygons->nverts;
        parameters.polys = _polygons->polys;
        parameters.polyAreas = _polygons->areas;
        parameters.polyFlags = _polygons->flags;
        parameters.polyCount = _polygons->npolys;
        parameters.nvp = _polygons->nvp;
        parameters.detailMeshes = _heights->meshes;
        parameters.detailVerts = _heights->verts;
        parameters.detailVertsCount = _heights->nverts;
        parameters.detailTris = _heights->tris;
        parameters.detailTriCount = _heights->ntris;
        parameters.walkableHeight = _source.agentHeight;
        parameters.walkableRadius = _source.agentRadius;
        // Detour searches this far up and down for the ground at a link's end, so it is kept apart
        // from the climb used for voxels.
        parameters.walkableClimb = kLinkHeightReach;
        std::copy_n(_polygons->bmin, 3, parameters.bmin);
        std::copy_n(_polygons->bmax, 3, parameters.bmax);
        parameters.cs = _source.cellSize;
        parameters.ch = kCellHeight;
        return parameters;
    }

    std::unique_ptr<dtNavMesh> Assemble() const {
        const std::size_t count = _source.links.size();
        std::vector<float> ends;
        std::vector<unsigned char> directions;
        for (const OffMeshLink& link : _source.links) {
            ends.insert(ends.end(), {link.start.x, link.start.y, link.start.z, link.end.x,
                                     link.end.y, link.end.z});
            directions.push_back(link.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
        }
        // A link's end may lie this far to the side of the ground and still attach; erosion has
        // already drawn the edges back by at least one radius.
        const std::vector<float> radii(count, 2.0F * _source.agentRadius);
        const std::vector<unsigned short> flags(count, kOpenFlag);
        const std::vector<unsigned char> areas(count, kPlainArea);
        std::vector<unsigned int> ids(count);
        std::iota(ids.begin(), ids.end(), 0U);

        dtNavMeshCreateParams parameters = GroundParameters();
        parameters.offMeshConVerts = ends.data();
        parameters.offMeshConRad = radii.data();
        parameters.offMeshConFlags = flags.data();
        parameters.offMeshConAreas = areas.data();
        parameters.offMeshConDir = directions.data();
        parameters.offMeshConUserID = ids.data();
        parameters.offMeshConCount = static_cast<int>(count);

        unsigned char* tile = nullptr;
        int tileSize = 0;
        Require(dtCreateNavMeshData(&parameters, &tile, &tileSize), "packing the mesh");
        auto mesh = std::make_unique<dtNavMesh>();
        // The flag makes the mesh own the tile, but only once loading succeeds. After a failure it
        // has to be freed here, before `Require` throws.
        if (dtStatusFailed(mesh->init(tile, tileSize, DT_TILE_FREE_DATA))) {
            dtFree(tile);
            Require(false, "loading the mesh");
        }
        return mesh;
    }

    // Held by reference, so the source must outlive the bake.
    const NavMeshSource& _source;
    // `false` switches off Recast's logging and timers.
    rcContext _context{false};
    rcHeightfield _voxels;
    Owned<rcCompactHeightfield> _ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::unique_ptr<dtNavMesh> BakePolygons(const NavMeshSource& source) {
    return Bake(source).Run();
}

}  // namespace overcoat
