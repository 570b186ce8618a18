#pragma once

#include "platform/math/color.h"
#include "platform/ui/sprite.h"
#include "weapons/weapon_type.h"

namespace overcoat {

class SceneObject;

/// Colours the parts of a model that take a team's paint.
void PaintModel(SceneObject& model, Color paint);

/// Rendered from the gun's model, filled with orange paint; `pixels` is the picture's width.
ui::SpriteRef GunPicture(WeaponType type, int pixels);

enum class BoxLook { Normal, Short, Unplaced };

/// Rendered from the loot box's model.
ui::SpriteRef BoxPicture(BoxLook look = BoxLook::Normal);

}  // namespace overcoat
