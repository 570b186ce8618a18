#pragma once

#include "platform/scene/scene_object.h"

namespace overcoat {

class KillInfoField;
class LevelSettings;
class PlayerInputData;
class UIController;

struct Hud {
    Ref<SceneObject> canvas;
    Ref<UIController> uiController;
    Ref<KillInfoField> killFeed;
    Ref<LevelSettings> levelSettings;
};

/// The level canvas, switched off: progress bar, clock, countdown, kill feed and settings panel.
Hud BuildHud(SceneObject& parent, PlayerInputData& input);

}  // namespace overcoat
