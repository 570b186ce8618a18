#pragma once

#include <cstddef>
#include <vector>

namespace overcoat {

class Collider;
class PlatformZones;
class SceneObject;

/// Probes the floors' grids of an arena that is built but still switched off, a piece a call, among
/// the colliders that will be live when it is switched on, so that its first `Init` finds them
/// ready. A floor that is not probed yet by then probes the live colliders itself.
class FloorProbes {
public:
    /// Finds the colliders and floors below `arena`, which must be built.
    explicit FloorProbes(const SceneObject& arena);

    /// Places the next collider where it stands, or else probes the next rows of a floor. Whether
    /// any piece was left.
    bool ProbeNext();
    bool IsDone() const { return _probed == _floors.size(); }

    /// The colliders that switching `arena` on makes live, in the order that they will be.
    static std::vector<Collider*> CollidersLiveWhenOn(const SceneObject& arena);

private:
    std::vector<Collider*> _colliders;
    std::vector<PlatformZones*> _floors;
    std::size_t _placed = 0;
    std::size_t _probed = 0;
};

}  // namespace overcoat
