#pragma once

#include "platform/scene/scene.h"
#include "weapons/weapon_type.h"

namespace overcoat {

/// An unseen drop of the pistol's stream.
SceneObject& BuildPaintUnit(SceneObject& parent);

/// The bullet, pellet, blob, rocket or grenade of a gun that has one.
ObjectTemplate ProjectileTemplate(WeaponType type);

}  // namespace overcoat
