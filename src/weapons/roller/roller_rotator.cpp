/*
 * Dips the roller's arm towards the ground and spins its cylinder by the distance travelled.
 * StartRotate must come before Rotate, as it sets the point from which the first step is measured;
 * without it, earlier movement would count as rolling.
 */
#include "weapons/roller/roller_rotator.h"

#include "foundation/math/custom_extentions.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "weapons/hits/collision_controller.h"

namespace overcoat {
namespace {

constexpr float kProbeLength = 10.0F;
constexpr float kDipRate = 40.0F;  ///< The share of the remaining turn made a second.
constexpr float kCylinderRoll = 90.0F;

}  // namespace

RollerRotator::RollerRotator(const Settings& settings, const Links& links)
    : _settings(settings),
      _links(links),
      _armLength(Distance(links.rayPoint->Position(), links.arm->Position()) -
                 settings.rollerRadius) {}

void RollerRotator::StartRotate() {
    _previousPosition = IgnoreY(_links.rayPoint->Position());
}

void RollerRotator::CalculateAngle() {
    // The ray starts level with the arm, so its length is the arm's height: at 3 above the ground,
    // with a radius of 1 and an arm length of 2, the angle is atan2(2, 2), or 45 degrees.
    const Vec3 start = ChangeY(_links.rayPoint->Position(), _links.arm->Position().y);
    const auto ground =
        Physics::Raycast(start, Vec3::Down(), kProbeLength, CollisionController::SurfaceLayers());
    // With no surface within reach, the last angle and pose stay.
    if (ground) {
        _currentAngle =
            std::atan2(ground->distance - _settings.rollerRadius, _armLength) * kRadToDeg;
        _links.arm->SetLocalRotation(Lerp(_links.arm->LocalRotation(),
                                          Quat::Euler(0.0F, -_currentAngle, 0.0F),
                                          Time::Delta() * kDipRate));
    }
}

void RollerRotator::Rotate(Vec3 forward) {
    const Vec3 position = IgnoreY(_links.rayPoint->Position());
    // Only movement along forward counts, so sliding sideways leaves the spin alone.
    const float travel = Dot(forward, position - std::exchange(_previousPosition, position));
    // Backwards it turns the other way, below 0 without a bound.
    _spin += _settings.rotateSpeed * travel;
    if (_spin >= kFullTurn) {
        _spin -= kFullTurn;
    }
    _links.cylinder->SetLocalEulerAngles({_spin, 0.0F, kCylinderRoll});
}

}  // namespace overcoat
