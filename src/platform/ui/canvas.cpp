/*
 * Sizes canvases to the window and converts between pixels and canvas units, with both directions
 * sharing `PixelsPerUnit` and the screen's middle as origin. Attaching scales and fits a canvas
 * before it joins the `UiSystem`.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/ui/ui_system.h"

namespace overcoat::ui {

bool Canvas::IsShown() const {
    return IsLive() && (!_camera || _camera->IsLive());
}

bool Canvas::TakesPointers() const {
    return _takesPointers && _settings.space == CanvasSpace::Screen && IsShown();
}

float Canvas::PixelsPerUnit() {
    const Vec2 screen = Screen::Size();
    // The smaller ratio keeps the whole reference shape visible: 2600 x 900 pixels give min(2,
    // 1.5) = 1.5, so the canvas is about 1733 x 600 units.
    return std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

Vec2 Canvas::FromScreen(Vec2 pixel) {
    return (pixel - Screen::Size() / 2.0F) / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 point) {
    return point * PixelsPerUnit() + Screen::Size() / 2.0F;
}

void Canvas::FitScreen() {
    if (_settings.space != CanvasSpace::World) {
        Rectangle().SetSize(Screen::Size() / PixelsPerUnit());
    }
}

void Canvas::OnAttach() {
    if (_settings.space != CanvasSpace::World) {
        Object().SetUniformScale(kWorldUnitsPerUnit);
    }
    FitScreen();
    Runtime::Service<UiSystem>().Add(*this);
}

}  // namespace overcoat::ui
