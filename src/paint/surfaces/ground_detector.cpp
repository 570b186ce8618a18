/*
 * Finds the floor with one ray straight down and looks its platform up by the object that was hit.
 */
#include "paint/surfaces/ground_detector.h"

#include "foundation/objects/cache_controller.h"
#include "platform/physics/physics.h"

namespace overcoat {

namespace {

constexpr float kProbeHeight = 2.0F;  ///< Above the feet.
constexpr float kProbeLength = 6.0F;

}  // namespace

PaintablePlatform* GroundDetector::GetPaintablePlatform() const {
    // Starting 2 above the position with length 6, the ray reaches 4 units below it.
    const auto hit = Physics::Raycast(Object().Position() + Vec3::Up() * kProbeHeight, Vec3::Down(),
                                      kProbeLength, _layerMask);
    return hit ? CacheController::GetPaintabelPlatform(hit->collider->Object()) : nullptr;
}

}  // namespace overcoat
