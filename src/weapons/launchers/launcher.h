#pragma once

#include "weapons/charge_weapon.h"
#include "weapons/muzzle_splashes.h"

namespace overcoat {

/// A charge weapon that aims at a point on the ground, as far ahead as the stick is pushed, and
/// sends something there that bursts.
class Launcher : public ChargeWeapon {
public:
    struct Reach {
        float minDistance = 6.0F;
        float maxDistance = 20.0F;
        float circleOffset = 2.0F;  ///< The margin with which the player's point stays in view.
        CONTENT_FIELDS(minDistance, maxDistance, circleOffset)
        void Check(const ContentNode& node) const;
    };

    struct Settings {
        Cycle cycle;
        Charge charge;  ///< Its radius is the blast's.
        Reach reach;
        CONTENT_FIELDS(cycle, charge, reach)
    };

    void SetOwner(Character& owner) override;
    void StartAim() override;
    void Aim(Vec2 aimOffset) override { _aimOffset = aimOffset.Length(); }
    void AimWithDistance(float aimDistance);
    /// A release that comes without aiming does nothing.
    void Shoot() override;

    float MinDistance() const { return _settings.reach.minDistance; }
    float MaxDistance() const { return _settings.reach.maxDistance; }

protected:
    Launcher(WeaponType type, Parts parts, const Settings& settings, Recoil recoil,
             MuzzleSplashes splashes);

    Vec3 LandingPoint() const { return _landingPoint; }
    float ShotDamage() const { return _settings.charge.Damage(Damage(), _charge); }
    float BlastRadius() const { return _settings.charge.Radius(kAimedCharge); }
    const MuzzleSplashes& Splashes() const { return _splashes; }

private:
    /// Works the flight to the landing point out, and returns the gun's pitch in degrees.
    virtual float PlanFlight() = 0;
    /// The points of the flight, for the player's aim line.
    virtual std::vector<Vec3> FlightLine() const = 0;
    virtual void Launch() = 0;

    void OnActiveFrame() override;
    void Fire() override;
    float TapRange() const override { return MaxDistance(); }
    void AimForward() override;
    void AimAtTapTarget(Vec3 target, float progress) override;

    void UpdateAim();
    void FindLandingPoint();

    Settings _settings;
    MuzzleSplashes _splashes;
    float _charge = 0.0F;
    float _aimOffset = 0.0F;  ///< 0 at the nearest distance and 1 at the farthest.
    Vec3 _landingPoint;
};

}  // namespace overcoat
