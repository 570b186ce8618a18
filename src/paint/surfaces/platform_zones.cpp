/*
 * Keeps floor ownership in one flat array of cells, built by casting a ray down at each cell and
 * then overwritten by paint stamps. The array is filled either at once by `Init` or in pieces by
 * `Prepare`, which share `_rowsPrepared` as the place to go on from. Stamps and queries turn world
 * positions into cells through `GetArrayIndex`, so the grid must be laid out before them.
 */
#include "paint/surfaces/platform_zones.h"

#include <algorithm>
#include <utility>

#include "platform/physics/physics.h"
#include "platform/render/components/mesh_renderer.h"

namespace overcoat {

namespace {

constexpr int kHole = -1;
constexpr int kUnpainted = 0;
constexpr float kProbeHeight = 7.0F;  ///< Above the floor's box.
constexpr float kProbeLength = 20.0F;
constexpr float kStampsPerUnit = 0.5F;
constexpr float kWholeTolerance = 0.001F;

// Shifted by one, so that a team with enum value 0 is stored as 1 and stays apart from
// `kUnpainted`.
int ValueOf(Team team) {
    return static_cast<int>(team) + 1;
}

}  // namespace

void PlatformZones::Init() {
    // Copied first, because `LayOut` overwrites `_bounds`.
    const Bounds prepared = _bounds;
    LayOut();
    _rowsPrepared = 0;
    // The exchange comes first so that the flag is cleared even if the boxes differ; a prepared
    // grid is taken once, and a later `Init` probes again.
    if (std::exchange(_isPrepared, false) && prepared.min == _bounds.min &&
        prepared.max == _bounds.max) {
        return;
    }
    _zones.clear();
    FillRows(_countX,
             [](Vec3 origin) { return Physics::Raycast(origin, Vec3::Down(), kProbeLength); });
    _rowsPrepared = 0;
}

bool PlatformZones::Prepare(const std::vector<Collider*>& colliders, int cells) {
    if (_rowsPrepared == 0) {
        LayOut();
        _zones.clear();
    }
    // With 300 cells and 40 along z, a call probes 7 rows; with 500 along z it still probes one,
    // so that every call moves on.
    const int rows = std::max(cells / std::max(_countZ, 1), 1);
    FillRows(std::min(_rowsPrepared + rows, _countX), [&colliders](Vec3 origin) {
        return Physics::RaycastAmong(colliders, origin, Vec3::Down(), kProbeLength);
    });
    _isPrepared = _rowsPrepared == _countX;
    return _isPrepared;
}

void PlatformZones::LayOut() {
    _bounds = Object().Get<MeshRenderer>().WorldBounds();
    // Fractions are cut off: a box 15 long with cells of 2 gets 7 cells, probed 15 / 7, or about
    // 2.14, apart.
    _countX = static_cast<int>(_bounds.Size().x / _round);
    _countZ = static_cast<int>(_bounds.Size().z / _round);
    _zoneDistance = _bounds.Size().x / static_cast<float>(std::max(_countX, 1));
}

void PlatformZones::FillRows(int end, const Probe& probe) {
    for (; _rowsPrepared < end; ++_rowsPrepared) {
        for (int j = 0; j < _countZ; ++j) {
            // Rows must be appended in order, since `Offset` finds a cell by its place in the
            // array.
            _zones.push_back(GetZoneState({_rowsPrepared, j}, probe));
        }
    }
}

void PlatformZones::SetPaintedCircle(Team team, float x, float z, float radius) {
    const Cell hit = GetArrayIndex(x, z);
    const int reach = GetIterationsByRadius(radius);
    // Clamped to the grid: a hit in cell (0, 5) with reach 1 stamps i 0 to 1 and j 4 to 6. An
    // empty grid gives no iterations.
    for (int i = std::max(hit.i - reach, 0); i <= std::min(hit.i + reach, _countX - 1); ++i) {
        for (int j = std::max(hit.j - reach, 0); j <= std::min(hit.j + reach, _countZ - 1); ++j) {
            _zones[Offset({i, j})] = ValueOf(team);
        }
    }
}

void PlatformZones::SetPaintedLine(Team team, float x1, float z1, float x2, float z2,
                                   float radius) {
    const Vec2 line{x2 - x1, z2 - z1};
    // A line of 10 units gets 5 stamps, at 0, 2, 4, 6 and 8; one shorter than 2 units gets none.
    const int stamps = static_cast<int>(line.Length() * kStampsPerUnit);
    for (int stamp = 0; stamp < stamps; ++stamp) {
        const Vec2 offset = line * (static_cast<float>(stamp) / static_cast<float>(stamps));
        SetPaintedCircle(team, x1 + offset.x, z1 + offset.y, radius);
    }
}

int PlatformZones::GetIterationsByRadius(float radius) {
    // A whole radius reaches one cell less: 4 gives 2 - 1 = 1, while 4.5 gives 2. Radius 1 would
    // give -1 and is raised to 0.
    const bool isWhole = radius - std::trunc(radius) <= kWholeTolerance;
    return std::max(static_cast<int>(radius * kStampsPerUnit) - (isWhole ? 1 : 0), 0);
}

bool PlatformZones::CanSwimOnPoint(Team team, float x, float z) const {
    return CompareTeam(team, x, z) == Owner::Own;
}

PlatformZones::Owner PlatformZones::CompareTeam(Team team, float x, float z) const {
    // A grid without cells answers as a hole, which also avoids indexing an empty array.
    const int value = _zones.empty() ? kHole : _zones[Offset(GetArrayIndex(x, z))];
    if (value <= kUnpainted) {
        return Owner::Nobody;
    }
    return value == ValueOf(team) ? Owner::Own : Owner::Other;
}

PerTeam<int> PlatformZones::CalculatePaint() const {
    PerTeam<int> amount{};
    for (const Team team : kTeams) {
        amount[IndexOf(team)] = static_cast<int>(std::ranges::count(_zones, ValueOf(team)));
    }
    return amount;
}

void PlatformZones::RemoveTeamPaint(Team team) {
    std::ranges::replace(_zones, ValueOf(team), kUnpainted);
}

void PlatformZones::Clear() {
    for (int& value : _zones) {
        // Taking the lower value resets painted cells to 0 and leaves cells that still hold -1 as
        // holes.
        value = std::min(value, kUnpainted);
    }
}

PlatformZones::Cell PlatformZones::GetArrayIndex(float x, float z) const {
    const auto index = [this](float offset, int count) {
        // In this order, a coordinate that is not a number gives 0.
        return static_cast<int>(
            std::max(0.0F, std::min(offset / _round, static_cast<float>(count - 1))));
    };
    return {index(x - _bounds.min.x, _countX), index(z - _bounds.min.z, _countZ)};
}

Vec3 PlatformZones::GetZonePosition(Cell cell) const {
    return {_bounds.min.x + static_cast<float>(cell.i) * _zoneDistance, _bounds.max.y,
            _bounds.min.z + static_cast<float>(cell.j) * _zoneDistance};
}

int PlatformZones::GetZoneState(Cell cell, const Probe& probe) const {
    const auto hit = probe(GetZonePosition(cell) + Vec3::Up() * kProbeHeight);
    // The floor itself must be the first thing hit. A prop standing over the cell makes it a hole,
    // just as a miss does.
    return hit && &hit->collider->Object() == &Object() ? kUnpainted : kHole;
}

std::size_t PlatformZones::Offset(Cell cell) const {
    return static_cast<std::size_t>(cell.i * _countZ + cell.j);
}

}  // namespace overcoat
