#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// A sign in the arena that faces the camera, and grows in or shrinks away on unscaled time.
class Hint : public Component {
public:
    void Enable(bool enable) { _targetScale = enable ? 1.0F : 0.0F; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SceneObject> _cameraTransform;
    float _scale = 0.0F;
    float _targetScale = 0.0F;
};

}  // namespace overcoat
