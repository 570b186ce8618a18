#pragma once

#include "weapons/charge_weapon.h"
#include "weapons/sniper/sniper_rifle_bullet.h"

namespace overcoat {

/// Shows a line while it aims, and paints and hits everything on it.
class SniperRifle final : public ChargeWeapon {
public:
    struct Settings {
        Cycle cycle;
        Charge charge;  ///< Its radius is the line's width.
        float maxDistance = 0.0F;
        SniperRifleBullet bullet;
        CONTENT_FIELDS(cycle, charge, maxDistance, bullet)
    };

    SniperRifle(Parts parts, const Settings& settings, SceneObject& model);

    void SetYAngle(float angle) override;
    void StartAim() override;
    void Aim(Vec2 aimOffset) override;

private:
    void Fire() override;
    float TapRange() const override { return _settings.maxDistance; }
    void AimForward() override;
    void AimAtTapTarget(Vec3 target, float progress) override;

    /// From the barrel to the first floor or wall, as the rifle points now.
    SniperRifleBullet::Line CalculateLine() const;
    void ShowLine() const;

    Settings _settings;
    float _charge = 0.0F;
};

}  // namespace overcoat
