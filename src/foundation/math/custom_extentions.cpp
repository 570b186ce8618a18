/*
 * Holds the helpers that need the random source, rotations, scene objects or the screen, and so
 * cannot be `constexpr` in the header.
 */
#include "foundation/math/custom_extentions.h"

#include "platform/device/screen.h"
#include "platform/math/random.h"

namespace overcoat {
inline namespace CustomExtentions {

Vec3 RandomizeDirection(Vec3 direction, float range) {
    // Each component is drawn separately: with a range of 0.1, an x of 1 lands between 0.9 and
    // 1.1.
    const auto near = [range](float value) { return Random::Range(value - range, value + range); };
    return Vec3{near(direction.x), near(direction.y), near(direction.z)}.Normalized();
}

void RotateY(Transform& transform, Vec3 direction) {
    // Only the yaw of the full look rotation is kept, so a sloping direction does not tip the
    // object.
    const float yaw = Quat::LookRotation(direction).EulerAngles().y;
    transform.SetEulerAngles(ChangeY(transform.EulerAngles(), yaw));
}

std::vector<Vec3> ToPosition(const std::vector<Ref<SceneObject>>& transforms) {
    std::vector<Vec3> positions;
    for (const Ref<SceneObject>& transform : transforms) {
        positions.push_back(transform->Position());
    }
    return positions;
}

float SafeAspect() {
    return Screen::Size().x / Screen::Size().y;
}

}  // namespace CustomExtentions
}  // namespace overcoat
