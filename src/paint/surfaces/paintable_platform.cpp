/*
 * Adds ownership to a paintable surface by forwarding its stamps and swim queries to the grid on
 * the same object. The grid is flat, so heights are dropped on the way.
 */
#include "paint/surfaces/paintable_platform.h"

#include "foundation/objects/cache_controller.h"
#include "paint/surfaces/platform_zones.h"

namespace overcoat {

void PaintablePlatform::Init() {
    PaintableObject::Init();
    _platformZones = Object().Get<PlatformZones>();
    _platformZones->Init();
}

void PaintablePlatform::CacheObject() {
    PaintableObject::CacheObject();
    // Registered a second time under its own type, so that a lookup for a platform finds floors
    // but not walls.
    CacheController::AddPaintablePlatform(Object(), this);
}

bool PaintablePlatform::CanSwimOnPoint(Team team, Vec3 position) const {
    return _platformZones->CanSwimOnPoint(team, position.x, position.z);
}

PlatformZones& PaintablePlatform::GetPlatformZones() const {
    return *_platformZones;
}

void PaintablePlatform::StampCircle(Team team, Vec3 position, float radius) {
    _platformZones->SetPaintedCircle(team, position.x, position.z, radius);
}

void PaintablePlatform::StampLine(Team team, Vec3 from, Vec3 to, float radius) {
    _platformZones->SetPaintedLine(team, from.x, from.z, to.x, to.z, radius);
}

}  // namespace overcoat
