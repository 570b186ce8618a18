#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class Camera;

/// Widens a camera's view in a tall window as the canvases grow, so that the stage keeps its place
/// among the widgets.
class WidthMatchedLens : public Component {
public:
    /// The camera's present field of view is the one for the canvases' reference shape.
    explicit WidthMatchedLens(Ref<Camera> camera);

private:
    void OnAfterFrame() override;

    Ref<Camera> _camera;
    float _referenceSlope;  ///< The tangent of half that field of view.
};

}  // namespace overcoat
