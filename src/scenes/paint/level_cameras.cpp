/*
 * Builds the level camera as a small tree, set up from the camera tuning. The controller sits on
 * the root, the follow on the carrier, and the lens, shake, viewport and haze on the eye below it,
 * so movements of the carrier and of the eye add up.
 */
#include "scenes/paint/level_cameras.h"

#include "match/cameras/camera_follow.h"
#include "match/cameras/camera_shake.h"
#include "match/cameras/camera_viewport.h"
#include "match/cameras/cameras_controller.h"
#include "platform/audio/audio_listener.h"
#include "platform/content/content.h"
#include "platform/render/components/camera.h"
#include "platform/ui/width_matched_lens.h"
#include "scenes/paint/view_shade.h"

namespace overcoat {
namespace {

/// Enough for a window of 5:4 to see as far to the sides as the reference shape does.
constexpr float kLargestLensGrowth = 1.75F;

}  // namespace

LevelCameras BuildLevelCameras(SceneObject& parent) {
    const ContentNode tuning = Content::Load("tuning/cameras.json");
    const auto follow = tuning.Read<CameraFollow::Settings>("follow");
    SceneObject& cameras = parent.AddChild("Cameras");

    SceneObject& listener = cameras.AddChild("Listener");
    // Turned like the carrier, so that left and right in the sound agree with the picture. As the
    // carrier's sibling, the listener takes on neither its movement nor the shake.
    listener.SetRotation(follow.defaultRotation);
    listener.Add<AudioListener>();

    SceneObject& carrier = cameras.AddChild("Camera carrier", follow.minOffset);
    carrier.SetRotation(follow.defaultRotation);
    SceneObject& eye = carrier.AddChild("Level camera");
    auto& camera = eye.Add<Camera>(tuning.Read<Camera::Settings>("level"));
    camera.SetEnabled(false);
    eye.Add<ui::WidthMatchedLens>(camera, kLargestLensGrowth);
    auto& shake = eye.Add<CameraShake>(tuning.Read<CameraShake::Settings>("shake"));
    eye.Add<CameraViewport>();
    BuildViewShade(eye);

    // The follow is added here because it needs the listener, and the controller because it needs
    // the camera.
    return {.controller = cameras.Add<CamerasController>(camera),
            .follow = carrier.Add<CameraFollow>(follow, listener),
            .levelCamera = camera,
            .shake = shake};
}

}  // namespace overcoat
