#pragma once

#include <string>

#include "match/stage/stage_character.h"
#include "scenes/characters/display_character.h"

namespace overcoat {

class Camera;

/// A screen of models between two canvases, far from the arenas.
struct Lineup {
    Ref<SceneObject> root;  ///< Switched off.
    Ref<Camera> camera;
    Ref<StageCamera> stageCamera;
    Ref<SceneObject> backdrop;  ///< The canvas behind the models.
    Ref<SceneObject> canvas;    ///< The canvas in front of them.
};

/// A model of scale 1 is `zoom` canvas units to a world unit.
Lineup BuildLineup(SceneObject& parent, const std::string& name, float zoom);

struct LineupPlace {
    StageCharacter::Links links;
    Ref<Animator> animator;
};

/// A hidden place, whose tag's middle is `tagDrop` canvas units below the model's feet.
LineupPlace BuildLineupPlace(const Lineup& stage, float tagDrop);

}  // namespace overcoat
