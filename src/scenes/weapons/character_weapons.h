#pragma once

#include <optional>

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

/// Reads the models of the nine weapons, so that arming the first character is quick. Milliseconds:
/// about 20.
void PrepareWeaponModels();

/// Gives a character on show the eight guns that have cards, with the pistol showing. Each has a
/// `PlayerGun` and wears the first colour set until it is given a team. With `showKick`, a gun that
/// is switched on kicks to that local position and back.
PreviewWeaponContainer& BuildPreviewWeapons(SceneObject& mount,
                                            std::optional<Vec3> showKick = std::nullopt);

}  // namespace overcoat
