/*
 * Applies one zoom factor to both the camera's size and the positions on the stage, which keeps
 * the two in step.
 */
#include "match/stage/stage_camera.h"

#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/ui/canvas.h"

namespace overcoat {
namespace {

constexpr float kStageDistance = 40.0F;

}  // namespace

Vec3 StageCamera::ToWorld(Vec2 canvasPosition) const {
    const Vec2 offset = canvasPosition / _zoom;
    return Object().TransformPoint({offset.x, offset.y, kStageDistance});
}

void StageCamera::FitScreen() {
    const float canvasHeight = Screen::Size().y / ui::Canvas::PixelsPerUnit();
    // An orthographic size is half the visible height: 1080 canvas units at a zoom of 100 give
    // 5.4.
    Object().Get<Camera>().GetSettings().orthographicSize = canvasHeight / _zoom / 2.0F;
}

}  // namespace overcoat
