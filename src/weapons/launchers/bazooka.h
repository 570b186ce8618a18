#pragma once

#include "weapons/launchers/launcher.h"

namespace overcoat {

/// Sends a rocket straight to the landing point.
class Bazooka final : public Launcher {
public:
    struct Flight {
        float startAngle = 0.0F;         ///< The gun's pitch while it aims, in degrees.
        float endPositionOffset = 0.0F;  ///< How far above the ground the rocket arrives.
        CONTENT_FIELDS(startAngle, endPositionOffset)
    };

    Bazooka(Parts parts, const Settings& settings, const Flight& flight, SceneObject& model,
            MuzzleSplashes splashes);

private:
    std::unique_ptr<WeaponAI> MakeAI(Bot& bot) override;
    float PlanFlight() override { return _flight.startAngle; }
    std::vector<Vec3> FlightLine() const override;
    void Launch() override;
    Vec3 EndPosition() const { return LandingPoint() + Vec3::Up() * _flight.endPositionOffset; }

    Flight _flight;
};

}  // namespace overcoat
