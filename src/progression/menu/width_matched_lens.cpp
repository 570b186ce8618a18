/*
 * Recomputes the camera's field of view after each frame from the canvas height, starting from the
 * slope taken at construction, so that the growth never builds up.
 */
#include "progression/menu/width_matched_lens.h"

#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/ui/canvas.h"

namespace overcoat {
namespace {

/// Beyond this the edges of the stage would show.
constexpr float kLargestGrowth = 1.45F;

}  // namespace

WidthMatchedLens::WidthMatchedLens(Ref<Camera> camera)
    : _camera(std::move(camera)),
      _referenceSlope(std::tan(_camera->FieldOfView() / 2.0F * kDegToRad)) {}

void WidthMatchedLens::OnAfterFrame() {
    const float canvasHeight = Screen::Size().y / ui::Canvas::PixelsPerUnit();
    const float growth = Clamp(canvasHeight / ui::Canvas::kReferenceSize.y, 1.0F, kLargestGrowth);
    // What the camera sees grows with the tangent of the half angle, so the factor goes there and
    // not on the angle. A growth of 1 gives back the first field of view.
    _camera->SetFieldOfView(2.0F * std::atan(_referenceSlope * growth) * kRadToDeg);
}

}  // namespace overcoat
