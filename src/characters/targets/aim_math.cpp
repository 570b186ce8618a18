#include "characters/targets/aim_math.h"

#include <cmath>

#include "foundation/math/custom_extentions.h"
#include "platform/math/scalar.h"
#include "platform/render/components/camera.h"

namespace overcoat {

namespace {

constexpr float kMinPitchDistance = 4.0F;
/// Both are divided by, so they keep this far from 0.
constexpr float kMinHeightDiff = 0.01F;
constexpr float kMinDistance = 0.1F;
/// How far from the launch point its slope is taken.
constexpr float kLaunchOffset = 0.01F;

/// y = curvature * x * (x - 2 * peak), in double precision because its terms nearly cancel.
struct Parabola {
    double curvature = 0.0;
    double peak = 0.0;

    Parabola(float maxHeight, float heightDiff, double distance) {
        const double landing = std::abs(heightDiff) < kMinHeightDiff ? kMinHeightDiff : heightDiff;
        const double top = maxHeight + std::max(landing, 0.0);
        peak = distance * (top - std::sqrt(top * (top - landing))) / landing;
        curvature = landing / (distance * (distance - 2.0 * peak));
    }
};

}  // namespace

float AngleCalculator::GetAngle(Vec3 characterPosition, Vec3 enemyPosition) {
    const Vec3 way = enemyPosition - characterPosition;
    const float overGround = IgnoreY(way).Length();
    return overGround < kMinPitchDistance ? 0.0F : std::atan(way.y / overGround) * kRadToDeg;
}

float Parabaloid::GetHeight(float maxHeight, float heightDiff, float distance, float time) {
    const double length = std::max(distance, kMinDistance);
    const Parabola arc(maxHeight, heightDiff, length);
    const double along = length * time;
    return static_cast<float>(arc.curvature * along * (along - 2.0 * arc.peak));
}

float Parabaloid::GetAngle(float maxHeight, float heightDiff, float distance) {
    const Parabola arc(maxHeight, heightDiff, std::max(distance, kMinDistance));
    const double slope = 2.0 * arc.curvature * (kLaunchOffset - arc.peak);
    return static_cast<float>(std::atan(slope)) * kRadToDeg;
}

// The screen's top is towards -X and its right towards +Z.
Vec3 KeepInView(const Camera& camera, Vec3 point, float margin, float rightReach) {
    const float depth = Distance(point, camera.Object().Position());
    const Vec3 bottomLeft = camera.ViewportToWorldPoint({0.0F, 0.0F, depth});
    const Vec3 bottomRight = camera.ViewportToWorldPoint({1.0F, 0.0F, depth});
    const Vec3 top = camera.ViewportToWorldPoint({0.5F, 1.0F, depth});
    return {Clamp(point.x, top.x + margin, bottomLeft.x - margin), point.y,
            Clamp(point.z, bottomLeft.z - margin, bottomRight.z + rightReach)};
}

}  // namespace overcoat
