#pragma once

#include "weapons/launchers/blast_projectile.h"

namespace overcoat {

/// One throw along a parabola.
struct ParabaloidSettings {
    Vec3 startPosition;
    Vec3 endPosition;
    float maxHeight = 0.0F;  ///< Of its peak, above the higher end.

    /// Over the ground.
    float Distance() const;
    /// Degrees above level.
    float StartAngle() const;
    /// `time` runs from 0 to 1.
    Vec3 GetPositionOfTime(float time) const;
};

/// A grenade, which flies through characters.
class GrenadeGunProjectile final : public BlastProjectile {
public:
    /// `flySpeed` is in units a second over the ground.
    GrenadeGunProjectile(float flySpeed, Ref<MeshRenderer> renderer);

    void Activate(const ParabaloidSettings& arc, float damage, float radius);

private:
    bool IsStoppedBy(const Contact& contact) const override;
    void ShowBlast(Vec3 position, bool isOnScreen) override;
    void OnFrame() override;

    float _flySpeed;
    ParabaloidSettings _arc;
    float _time = 0.0F;
};

}  // namespace overcoat
