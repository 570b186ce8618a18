#pragma once

#include <string>

#include "platform/core/ref.h"

namespace overcoat {

class Animator;
class CharacterIK;
class CharacterRenderer;
class CharacterSkin;
class SceneObject;

/// The robot with its skins, 4.66 units high with its origin at the feet, facing +Z.
struct CharacterModel {
    Ref<SceneObject> root;
    Ref<Animator> animator;
    Ref<CharacterRenderer> renderer;
    Ref<CharacterSkin> skin;
    Ref<CharacterIK> ik;
    Ref<SceneObject> gunMount;  ///< At the feet, facing as the robot does.
};

/// The robot in its default skin, playing "clips/<clips>.json".
CharacterModel BuildCharacterModel(SceneObject& parent, const std::string& clips);

/// Reads the robot's model and the player's marks, so that building the first character is quick.
/// Milliseconds: about 20.
void PrepareCharacterModels();

/// A robot for show, in the default skin and, from its first frame, the first colour set unless it
/// was given another. It loops the clip "Idle2"; its animator also has the clips "Win" and "Lose",
/// and the state "Menu", in which it fidgets now and then. Its hands are free until
/// `ik->SetHandsIK` gives them something to hold.
CharacterModel BuildDisplayCharacter(SceneObject& parent);

}  // namespace overcoat
