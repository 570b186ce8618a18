#pragma once

#include "platform/scene/scene_object.h"

namespace overcoat {

/// Builds what all characters' weapons share: the aim displays, the projectile pools, the sniper
/// rifle's blasts and the pistols' tubes. The cameras must have been built, and no weapon enabled
/// yet.
void BuildWeaponServices(SceneObject& parent);

}  // namespace overcoat
