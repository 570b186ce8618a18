#pragma once

#include "platform/math/vector.h"

namespace overcoat {

class Camera;

/// The pitch of a weapon.
class AngleCalculator {
public:
    /// Degrees, positive for an enemy above; 0 for one less than 4 units away over the ground.
    static float GetAngle(Vec3 characterPosition, Vec3 enemyPosition);
};

/// The arc of a lob that lands `distance` away and `heightDiff` higher, and peaks `maxHeight` above
/// the higher of its two ends.
class Parabaloid {
public:
    /// The height above the launch point; `time` runs from 0 to 1 along the flight.
    static float GetHeight(float maxHeight, float heightDiff, float distance, float time);
    /// The launch angle in degrees.
    static float GetAngle(float maxHeight, float heightDiff, float distance);
};

/// Moves a point over the ground until an arena camera sees it, `margin` inside the top and bottom
/// edges. It may lie `margin` beyond the left edge, and `rightReach` beyond the right one.
Vec3 KeepInView(const Camera& camera, Vec3 point, float margin, float rightReach);

}  // namespace overcoat
