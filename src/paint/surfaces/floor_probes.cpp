#include "paint/surfaces/floor_probes.h"

#include <algorithm>

#include "paint/surfaces/platform_zones.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

namespace {

/// Placing a collider the first time builds its tree of triangles: some take a few milliseconds.
constexpr std::size_t kCollidersPerPiece = 1;
/// Cells of a floor's grid probed in a piece: about a millisecond's raycasts. The largest floors
/// hold some thousands and took up to 16 ms in one piece on a loaded machine.
constexpr int kCellsPerPiece = 300;

/// Whether the object is live once `root`, above it, is switched on.
bool IsOnBelow(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* at = &object; at != &root; at = at->Parent()) {
        if (!at->IsActive()) {
            return false;
        }
    }
    return true;
}

}  // namespace

FloorProbes::FloorProbes(const SceneObject& arena)
    : _colliders(CollidersLiveWhenOn(arena)), _floors(arena.FindAllInChildren<PlatformZones>()) {}

bool FloorProbes::ProbeNext() {
    if (_placed < _colliders.size()) {
        const std::size_t end = std::min(_placed + kCollidersPerPiece, _colliders.size());
        for (; _placed < end; ++_placed) {
            _colliders[_placed]->WorldBounds();
        }
        return true;
    }
    if (IsDone()) {
        return false;
    }
    if (_floors[_probed]->Prepare(_colliders, kCellsPerPiece)) {
        ++_probed;
    }
    return true;
}

std::vector<Collider*> FloorProbes::CollidersLiveWhenOn(const SceneObject& arena) {
    std::vector<Collider*> colliders = arena.FindAllInChildren<Collider>();
    std::erase_if(colliders, [&arena](const Collider* collider) {
        return !collider->IsEnabled() || !IsOnBelow(collider->Object(), arena);
    });
    // The live colliders are kept by layer, each layer in the order that they were switched on.
    std::ranges::stable_sort(colliders, {},
                             [](const Collider* collider) { return collider->GetLayer().Index(); });
    return colliders;
}

}  // namespace overcoat
