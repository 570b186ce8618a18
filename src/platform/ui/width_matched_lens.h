#pragma once

#include "platform/scene/component.h"

namespace overcoat {
class Camera;
}

namespace overcoat::ui {

/// Widens a camera's view in a window taller than the canvases' reference shape, as the canvases
/// grow, so that the camera sees as far to the sides as in that shape and what it shows keeps its
/// place among the widgets.
class WidthMatchedLens : public Component {
public:
    /// The camera's present field of view is the one for the reference shape. The view grows by at
    /// most `largestGrowth` times, in the tangent of its half angle.
    WidthMatchedLens(Ref<Camera> camera, float largestGrowth);

private:
    void OnAfterFrame() override;

    Ref<Camera> _camera;
    float _referenceSlope;  ///< The tangent of half that field of view.
    float _largestGrowth;
};

}  // namespace overcoat::ui
