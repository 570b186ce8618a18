#include "scenes/paint/level_cameras.h"

#include "match/cameras/camera_follow.h"
#include "match/cameras/camera_shake.h"
#include "match/cameras/camera_viewport.h"
#include "match/cameras/cameras_controller.h"
#include "platform/audio/audio_listener.h"
#include "platform/content/content.h"
#include "platform/render/components/camera.h"

namespace overcoat {

LevelCameras BuildLevelCameras(SceneObject& parent) {
    const ContentNode tuning = Content::Load("tuning/cameras.json");
    const auto follow = tuning.Read<CameraFollow::Settings>("follow");
    SceneObject& cameras = parent.AddChild("Cameras");

    SceneObject& listener = cameras.AddChild("Listener");
    listener.SetRotation(follow.defaultRotation);
    listener.Add<AudioListener>();

    SceneObject& carrier = cameras.AddChild("Camera carrier", follow.minOffset);
    carrier.SetRotation(follow.defaultRotation);
    SceneObject& eye = carrier.AddChild("Level camera");
    auto& camera = eye.Add<Camera>(tuning.Read<Camera::Settings>("level"));
    camera.SetEnabled(false);
    auto& shake = eye.Add<CameraShake>(tuning.Read<CameraShake::Settings>("shake"));
    eye.Add<CameraViewport>();

    return {.controller = cameras.Add<CamerasController>(camera),
            .follow = carrier.Add<CameraFollow>(follow, listener),
            .levelCamera = camera,
            .shake = shake};
}

}  // namespace overcoat
