#pragma once

#include "scenes/characters/display_character.h"

namespace overcoat {

class Camera;
class CameraMover;
class CharacterWeapon;
class MenuCharacterRotator;

struct MenuStage {
    Ref<Camera> camera;
    Ref<CameraMover> cameraMover;
    CharacterModel character;
    Ref<MenuCharacterRotator> rotator;
    Ref<CharacterWeapon> weapon;
};

/// The island behind the menu, with the player's character on its podium.
MenuStage BuildMenuStage(SceneObject& menu);

}  // namespace overcoat
