#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// Keeps the orthographic camera on its object in step with the screen's canvases, so that models
/// can be placed in canvas units and stay with their labels at any window size.
class StageCamera : public Component {
public:
    explicit StageCamera(float canvasUnitsPerWorldUnit) : _zoom(canvasUnitsPerWorldUnit) {}

    /// The place on the stage that shows at a position counted from the middle of a canvas.
    Vec3 ToWorld(Vec2 canvasPosition) const;

private:
    void OnEnable() override { FitScreen(); }
    void OnAfterFrame() override { FitScreen(); }
    void FitScreen();

    float _zoom;
};

}  // namespace overcoat
