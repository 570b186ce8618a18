/*
 * Decides whether a plain image hides all of its screen canvas. `CoveredCanvas` first checks the
 * image and the canvas themselves, then walks the parents for fading and masks, and last compares
 * the rectangles in canvas space; a failure at any step gives null.
 */
#include "platform/ui/cover.h"

#include <algorithm>
#include <array>

#include "platform/core/runtime.h"
#include "platform/ui/affine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

namespace overcoat::ui {
namespace {

/// Whether nothing between the object and its canvas fades or cuts it.
bool IsWholeUpTo(const SceneObject& object, const Canvas& canvas) {
    // The canvas must be above the object, or the walk would run past the root. A `Mask` beside
    // the object itself does not count, only one between it and the canvas.
    for (const SceneObject* at = &object; at != &canvas.Object(); at = at->Parent()) {
        const auto* group = at->Find<CanvasGroup>();
        if ((group != nullptr && group->Alpha() < 1.0F) ||
            (at != &object && at->Find<Mask>() != nullptr)) {
            return false;
        }
    }
    return true;
}

/// Whether the rectangle, upright in the canvas, holds all of the canvas.
bool Fills(const RectTransform& rectangle, const Canvas& canvas) {
    const Affine toCanvas = Affine::ToCanvas(rectangle.Object());
    // With turned or skewed axes, two corners would not be enough to compare. A half turn passes
    // this test but swaps low and high, so it fails the comparison below.
    if (toCanvas.xAxis.y != 0.0F || toCanvas.yAxis.x != 0.0F || toCanvas.Determinant() <= 0.0F) {
        return false;
    }
    const Rect local = rectangle.LocalRect();
    const Vec2 low = toCanvas.Point(local.min);
    const Vec2 high = toCanvas.Point(local.max);
    const Rect screen = canvas.Rectangle().LocalRect();
    return low.x <= screen.min.x && low.y <= screen.min.y && high.x >= screen.max.x &&
           high.y >= screen.max.y;
}

}  // namespace

const Canvas* Cover::CoveredCanvas() const {
    const auto* image = Object().Find<Image>();
    const auto* canvas = Object().FindInParents<Canvas>();
    // Any sprite rules the image out, as its pixels are not examined here.
    if (!IsLive() || image == nullptr || !image->IsLive() || image->GetSprite() ||
        image->GetColor().a < 1.0F || image->FillAmount() < 1.0F || canvas == nullptr ||
        canvas->GetSettings().space != CanvasSpace::Screen || !canvas->IsShown()) {
        return nullptr;
    }
    return IsWholeUpTo(Object(), *canvas) && Fills(Rectangle(), *canvas) ? canvas : nullptr;
}

void Cover::OnAttach() {
    Runtime::Service<UiSystem>().Add(*this);
}

}  // namespace overcoat::ui
