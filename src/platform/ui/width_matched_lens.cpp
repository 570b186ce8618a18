/*
 * Scales the tangent of a camera's half angle by the canvas height over its reference height, from
 * 1 up to the given limit.
 */
#include "platform/ui/width_matched_lens.h"

#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/ui/canvas.h"

namespace overcoat::ui {

// The slope reads `_camera`, as `camera` is already moved from; `_camera` must stay declared
// before it.
WidthMatchedLens::WidthMatchedLens(Ref<Camera> camera, float largestGrowth)
    : _camera(std::move(camera)),
      _referenceSlope(std::tan(_camera->FieldOfView() / 2.0F * kDegToRad)),
      _largestGrowth(largestGrowth) {}

void WidthMatchedLens::OnAfterFrame() {
    const float canvasHeight = Screen::Size().y / Canvas::PixelsPerUnit();
    const float growth = Clamp(canvasHeight / Canvas::kReferenceSize.y, 1.0F, _largestGrowth);
    // A slope of 0.5 with a growth of 1.2 gives 0.6, which widens 53.1 degrees to 61.9.
    _camera->SetFieldOfView(2.0F * std::atan(_referenceSlope * growth) * kRadToDeg);
}

}  // namespace overcoat::ui
