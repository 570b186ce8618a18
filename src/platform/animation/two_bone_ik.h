#pragma once

#include "platform/scene/scene_object.h"

namespace overcoat {

/// Turns `upper` and `lower` so that `hand` lands on `goal`, with the elbow towards the world
/// direction `bend`. A goal out of reach pulls the joints apart, as a toy's arms allow.
void SolveTwoBones(SceneObject& upper, SceneObject& lower, SceneObject& hand, Vec3 goal, Vec3 bend);

}  // namespace overcoat
