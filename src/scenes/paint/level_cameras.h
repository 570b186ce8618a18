#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class Camera;
class CameraFollow;
class CamerasController;
class CameraShake;
class SceneObject;

struct LevelCameras {
    Ref<CamerasController> controller;
    /// On the camera's carrier, which the intro flight moves too. The shake moves its child.
    Ref<CameraFollow> follow;
    Ref<Camera> levelCamera;
    Ref<CameraShake> shake;
};

/// The level camera, switched off, with its follow, shake and viewport, and the audio listener.
LevelCameras BuildLevelCameras(SceneObject& parent);

}  // namespace overcoat
