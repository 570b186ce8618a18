#pragma once

#include "paint/surfaces/paintable_object.h"

namespace overcoat {

class PlatformZones;

/// A floor: it shows paint and ripples, and keeps who owns it in the `PlatformZones` of its object.
class PaintablePlatform : public PaintableObject {
public:
    using PaintableObject::PaintableObject;

    void Init() override;
    void CacheObject() override;

    bool CanSwimOnPoint(Team team, Vec3 position) const;
    PlatformZones& GetPlatformZones() const;

private:
    void StampCircle(Team team, Vec3 position, float radius) override;
    void StampLine(Team team, Vec3 from, Vec3 to, float radius) override;

    Ref<PlatformZones> _platformZones;
};

}  // namespace overcoat
