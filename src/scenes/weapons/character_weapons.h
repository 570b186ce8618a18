#pragma once

#include "platform/scene/scene_object.h"

namespace overcoat {

class PaintMoveSystem;
class PreviewWeaponContainer;
class WeaponContainer;

struct CharacterWeapons {
    Ref<WeaponContainer> container;
    Ref<PaintMoveSystem> paintMoveSystem;  ///< The pistol's.
};

/// Gives a character its nine weapons, all switched off. `mount` stands at the character's feet
/// and faces as it does; each gun finds its own place from there.
CharacterWeapons BuildCharacterWeapons(SceneObject& mount);

/// Gives the menu's character the eight guns that have cards, with the pistol showing.
PreviewWeaponContainer& BuildPreviewWeapons(SceneObject& mount);

}  // namespace overcoat
