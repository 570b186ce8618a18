/*
 * Steers a warning arrow round the edge of the canvas. While a warning is on, each frame projects
 * the stored world point onto the canvas, turns the arrow towards it, holds it inside the margins
 * and fades it. Whether the point is out of view is worked out last, so it sets the direction of
 * the next frame's fade.
 */
#include "match/towers/warning_arrow.h"

#include "match/cameras/cameras_controller.h"
#include "platform/core/time.h"
#include "platform/render/components/camera.h"
#include "platform/ui/canvas.h"

namespace overcoat {
namespace {

constexpr float kMargin = 40.0F;
constexpr float kTopMargin = 100.0F;  ///< Clear of the progress bar and the clock.
constexpr float kFadeSpeed = 5.0F;    ///< Per second.

}  // namespace

void WarningArrow::EnableWarnimg(Vec3 worldPosition) {
    _warningPosition = worldPosition;
    _isEnable = true;
}

void WarningArrow::DisableWarning() {
    _isEnable = false;
    // Hidden at once, because `OnFrame` returns early from now on and would not finish a fade.
    _links.canvasGroup->SetAlpha(0.0F);
}

bool WarningArrow::IsInScreenBounds(Vec2 canvasPoint) const {
    const Vec2 half = _links.canvasTransform->Size() / 2.0F;
    return std::abs(canvasPoint.x) < half.x + _settings.showOffset &&
           canvasPoint.y > -half.y - _settings.showOffset && canvasPoint.y < half.y;
}

void WarningArrow::OnCreate() {
    DisableWarning();
}

void WarningArrow::OnFrame() {
    if (!_isEnable) {
        return;
    }
    const Vec2 point = WarningOnCanvas();
    // With x first, the angle runs clockwise from straight up. A point due right gives 90, so the
    // arrow, which rests pointing down, is turned by 180 - 90 = 90 degrees.
    const float bearing = std::atan2(point.x, point.y) * kRadToDeg;
    _links.arrowTransform->SetLocalEulerAngles({0.0F, 0.0F, kFullTurn / 2.0F - bearing});

    const Vec2 half = _links.canvasTransform->Size() / 2.0F;
    _links.rectTransform->SetAnchoredPosition(
        {Clamp(point.x, kMargin - half.x, half.x - kMargin),
         Clamp(point.y, kMargin - half.y, half.y - kTopMargin)});

    ui::CanvasGroup& group = *_links.canvasGroup;
    // At 5 per second a full fade takes 0.2 s.
    group.SetAlpha(
        MoveTowards(group.Alpha(), _isVisible ? 1.0F : 0.0F, kFadeSpeed * Time::Delta()));
    _isVisible = !IsInScreenBounds(point);
}

Vec2 WarningArrow::WarningOnCanvas() const {
    const Camera& camera = CamerasController::Cameras()->GetLevelCamera();
    const Vec3 screen = camera.WorldToScreenPoint(_warningPosition);
    const Vec2 point = _links.canvasTransform->ScreenToLocal({screen.x, screen.y});
    // What lies behind the camera is projected through the middle of the screen to the other side.
    return screen.z > 0.0F ? point : -point;
}

}  // namespace overcoat
