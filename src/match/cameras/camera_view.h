#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class Camera;

/// Remembers the pose and the field of view that a camera had at creation.
class CameraView : public Component {
public:
    explicit CameraView(Ref<Camera> camera) : _camera(std::move(camera)) {}

    void SetDefaultCameraView();

private:
    void OnCreate() override;

    Ref<Camera> _camera;
    Vec3 _savePosition;
    Quat _saveRotation;
    float _saveFieldOfView = 0.0F;
};

}  // namespace overcoat
