/*
 * Saves the camera's local pose and field of view in `OnCreate` and writes them back on request,
 * so a restore must not come before `OnCreate`.
 */
#include "match/cameras/camera_view.h"

#include "platform/render/components/camera.h"

namespace overcoat {

void CameraView::SetDefaultCameraView() {
    _camera->Object().SetLocalPosition(_savePosition);
    _camera->Object().SetLocalRotation(_saveRotation);
    _camera->SetFieldOfView(_saveFieldOfView);
}

void CameraView::OnCreate() {
    _savePosition = _camera->Object().LocalPosition();
    _saveRotation = _camera->Object().LocalRotation();
    _saveFieldOfView = _camera->FieldOfView();
}

}  // namespace overcoat
