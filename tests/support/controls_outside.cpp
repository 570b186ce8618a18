/*
 * Finds controls that the window's edge cuts through. Each canvas that takes pointers is walked
 * from its root down, carrying the area that the masks so far leave open; a control's visible part
 * is then compared with the window. Describe turns the result into text for a failure message.
 */
#include "support/controls_outside.h"

#include <fmt/format.h>

#include "platform/core/runtime.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer/delivery.h"
#include "platform/ui/ui_system.h"

namespace overcoat {
namespace {

bool IsEmpty(const Rect& rect) {
    return rect.Size().x <= 0.0F || rect.Size().y <= 0.0F;
}

bool IsControl(SceneObject& object) {
    return ui::Handles<ui::PressHandler>(object) || ui::Handles<ui::DragHandler>(object);
}

/// Faded out wholly, or letting fingers through: not shown as a control.
bool IsHidden(const SceneObject& object) {
    const auto* group = object.Find<ui::CanvasGroup>();
    return group != nullptr && (group->Alpha() <= 0.0F || !group->TakesPointers());
}

/// `open` is what the masks above `object` leave of an endless screen.
void Collect(SceneObject& object, Rect open, float tolerance, std::vector<ControlOutside>& found) {
    // Returning here leaves out the whole subtree, not just this object.
    if (IsHidden(object)) {
        return;
    }
    const auto* rectangle = object.Find<ui::RectTransform>();
    // `open` is a copy, so a mask narrows it for this object and its descendants but not for its
    // siblings.
    if (rectangle != nullptr && object.Find<ui::Mask>() != nullptr) {
        open = Overlap(open, rectangle->ScreenBounds());
    }
    if (rectangle != nullptr && IsControl(object)) {
        const Rect shown = Overlap(open, rectangle->ScreenBounds());
        const Vec2 margin{tolerance, tolerance};
        const Rect window{-margin, Screen::Size() + margin};
        const Rect inside = Overlap(shown, window);
        // With a tolerance of 2 and a window 100 wide, a control from 50 to 101 passes, one from
        // 50 to 110 is reported, and one from 120 to 150 is skipped as wholly outside.
        if (!IsEmpty(inside) && inside != shown) {
            found.push_back({object.Name(), shown});
        }
    }
    for (SceneObject* child : object.Children()) {
        // A nested canvas is left to the loop over all canvases, where it starts with an endless
        // area again.
        if (child->IsActive() && child->Find<ui::Canvas>() == nullptr) {
            Collect(*child, open, tolerance, found);
        }
    }
}

}  // namespace

std::vector<ControlOutside> ControlsOutsideTheWindow(float tolerance) {
    constexpr float kEndless = 1e9F;
    std::vector<ControlOutside> found;
    for (const Ref<ui::Canvas>& canvas : Runtime::Service<ui::UiSystem>().Canvases()) {
        if (canvas && canvas->TakesPointers()) {
            Collect(canvas->Object(), {Vec2{-kEndless, -kEndless}, Vec2{kEndless, kEndless}},
                    tolerance, found);
        }
    }
    return found;
}

std::string Describe(const std::vector<ControlOutside>& controls) {
    std::string lines;
    for (const auto& [name, bounds] : controls) {
        lines += fmt::format("{} at ({:.0f}, {:.0f})-({:.0f}, {:.0f})\n", name, bounds.min.x,
                             bounds.min.y, bounds.max.x, bounds.max.y);
    }
    return lines;
}

}  // namespace overcoat
