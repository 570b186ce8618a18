/*
 * Turns cameras on and off, and remembers which one the loot camera displaced so that it can be
 * restored.
 */
#include "match/cameras/cameras_controller.h"

#include "platform/render/components/camera.h"

namespace overcoat {

void CamerasController::EnableLevelCamera(bool enable) {
    _levelCamera->SetEnabled(enable);
}

void CamerasController::EnableMenuCamera(bool enable) {
    _links.menuCamera->SetEnabled(enable);
}

void CamerasController::EnableLootCamera(bool enable) {
    const auto isOn = [](const Ref<Camera>& camera) { return camera && camera->IsLive(); };
    // The present camera wins if both are live. On disabling neither branch runs, so the camera
    // remembered at enabling is switched on again.
    if (enable && isOn(_links.presentCamera)) {
        _previousActiveCamera = _links.presentCamera;
    } else if (enable && isOn(_links.menuCamera)) {
        _previousActiveCamera = _links.menuCamera;
    }
    if (_previousActiveCamera) {
        _previousActiveCamera->SetEnabled(!enable);
    }
    _links.lootCamera->SetEnabled(enable);
}

SceneObject& CamerasController::GetLevelCameraTransform() const {
    return _levelCamera->Object();
}

}  // namespace overcoat
