#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "paint/team.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace overcoat {

class Collider;
struct RaycastHit;

/// A floor's coarse grid of who painted where last. Coverage and swimming are decided here, never
/// by the pictures on the GPU. A point beyond the floor's box counts as the nearest border cell.
class PlatformZones : public Component {
public:
    /// Whose paint a cell holds, as one team sees it.
    enum class Owner { Nobody, Own, Other };

    struct Cell {
        int i = 0;  ///< Along x.
        int j = 0;  ///< Along z.

        bool operator==(const Cell&) const = default;
    };

    static constexpr int kDefaultRound = 2;

    /// `round` is the side of a cell in world units.
    explicit PlatformZones(int round = kDefaultRound) : _round(static_cast<float>(round)) {}

    /// Lays the grid over the renderer's box and probes it for holes; the object must be active.
    /// A grid that `Prepare` probed over the same box is kept instead.
    void Init();
    /// Probes the grid's next rows among the listed colliders, while the arena is still switched
    /// off: they must be those that will be live when it is switched on, in the order that they
    /// will be. A call probes as many whole rows as `cells` holds, and at least one. Whether the
    /// whole grid is probed.
    bool Prepare(const std::vector<Collider*>& colliders, int cells);
    /// The cells along z, row by row along x: -1 a hole, 0 unpainted, or the team that painted it
    /// last, plus 1.
    const std::vector<int>& Zones() const { return _zones; }
    /// Whether `Prepare` has probed the grid and `Init` has not yet taken it.
    bool IsPrepared() const { return _isPrepared; }

    /// Stamps a square of cells, holes included.
    void SetPaintedCircle(Team team, float x, float z, float radius);
    /// Stamps a square about every two units, up to one step before the end.
    void SetPaintedLine(Team team, float x1, float z1, float x2, float z2, float radius);
    /// How many cells a stamp reaches to each side of the one that was hit.
    static int GetIterationsByRadius(float radius);

    bool CanSwimOnPoint(Team team, float x, float z) const;
    Owner CompareTeam(Team team, float x, float z) const;
    /// The number of cells that each team holds.
    PerTeam<int> CalculatePaint() const;

    void RemoveTeamPaint(Team team);
    void Clear();

    Cell GetArrayIndex(float x, float z) const;
    /// Where a cell is probed for a hole, at the top of the floor's box.
    Vec3 GetZonePosition(Cell cell) const;

private:
    /// The first collider below a point above a cell.
    using Probe = std::function<std::optional<RaycastHit>(Vec3 origin)>;

    void LayOut();
    /// Probes the rows from the first not yet probed up to `end`, and appends their cells.
    void FillRows(int end, const Probe& probe);
    int GetZoneState(Cell cell, const Probe& probe) const;
    std::size_t Offset(Cell cell) const;

    float _round;
    float _zoneDistance = 0.0F;  ///< Between probes, along both axes.
    Bounds _bounds;
    int _countX = 0;
    int _countZ = 0;
    std::vector<int> _zones;
    int _rowsPrepared = 0;  ///< Of the grid that `Prepare` is probing or has probed.
    bool _isPrepared = false;
};

}  // namespace overcoat
