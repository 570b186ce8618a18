/*
 * Finds which object a screen pixel hits and, the other way round, at which pixel a control can be
 * hit. Pick goes through the canvases front to back and descends with PickIn; ControlAt climbs
 * from the hit to the object that handles it. The search for reachable controls walks the same
 * trees and proves each candidate by calling ControlAt, so it agrees with what a real tap would
 * do.
 */
#include "platform/ui/pointer/picking.h"

#include <algorithm>
#include <array>
#include <functional>
#include <ranges>

#include "platform/core/runtime.h"
#include "platform/device/screen.h"
#include "platform/ui/affine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/pointer/delivery.h"
#include "platform/ui/ui_system.h"

namespace overcoat::ui {
namespace {

/// Where across a control a tap is tried, best first.
constexpr std::array<float, 5> kTries{0.5F, 0.25F, 0.75F, 0.05F, 0.95F};

using NameFilter = std::function<bool(const std::string&)>;

bool IsControl(SceneObject& object) {
    return Handles<PressHandler>(object) || Handles<DragHandler>(object);
}

bool IsPickable(const SceneObject& child) {
    return child.IsActive() && child.Find<Canvas>() == nullptr;
}

/// `point` is in the object's own coordinates.
SceneObject* PickIn(SceneObject& object, Vec2 point) {
    const auto* rectangle = object.Find<RectTransform>();
    const bool isInside = rectangle != nullptr && rectangle->LocalRect().Contains(point);
    const auto* group = object.Find<CanvasGroup>();
    // Either case shuts out the whole subtree. Without a mask the children are still searched,
    // since they may reach outside their parent's rectangle.
    if ((group != nullptr && !group->TakesPointers()) ||
        (!isInside && object.Find<Mask>() != nullptr)) {
        return nullptr;
    }
    // Later children are painted over earlier ones, and children over their parent, so the first
    // hit in this order is the frontmost.
    for (SceneObject* child : std::views::reverse(object.Children())) {
        const auto inChild =
            IsPickable(*child) ? Affine::ToParent(*child).InversePoint(point) : std::nullopt;
        if (SceneObject* hit = inChild ? PickIn(*child, *inChild) : nullptr) {
            return hit;
        }
    }
    if (!isInside || rectangle->GetPointerMode() == PointerMode::Ignore) {
        return nullptr;
    }
    // Block catches the pointer even without a handler, which keeps it from whatever lies behind.
    // In the remaining mode a rectangle without a handler lets it through.
    return rectangle->GetPointerMode() == PointerMode::Block || IsControl(object) ? &object
                                                                                  : nullptr;
}

/// The objects of the canvases that take pointers, front to back.
std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    for (const Ref<Canvas>& canvas : std::views::reverse(Runtime::Service<UiSystem>().Canvases())) {
        if (canvas && canvas->TakesPointers()) {
            roots.push_back(&canvas->Object());
        }
    }
    return roots;
}

/// `visible` is the part of the screen that the masks above the control leave open.
std::optional<Vec2> FindReachingPixel(const SceneObject& control, const Rect& visible) {
    // Nothing is left open when the masks or the screen's edge hide the control.
    if (visible.Size().x <= 0.0F || visible.Size().y <= 0.0F) {
        return std::nullopt;
    }
    // Tries up to 25 pixels, the middle first: in an opening of 100 by 40 these are (50, 20), then
    // (25, 20). A control that is free only between them is not found.
    for (const float y : kTries) {
        for (const float x : kTries) {
            const Vec2 pixel = visible.min + visible.Size() * Vec2{x, y};
            if (ControlAt(pixel) == &control) {
                return pixel;
            }
        }
    }
    return std::nullopt;
}

void Collect(SceneObject& object, Rect visible, const NameFilter& isWanted,
             std::vector<ReachableControl>& found) {
    // `visible` is a copy, so a mask narrows it for this object and those below, but not for its
    // siblings.
    const auto* rectangle = object.Find<RectTransform>();
    if (rectangle != nullptr && object.Find<Mask>() != nullptr) {
        visible = Overlap(visible, rectangle->ScreenBounds());
    }
    // Children are collected before their parent and the last child first, which keeps the list in
    // picking order.
    for (SceneObject* child : std::views::reverse(object.Children())) {
        if (IsPickable(*child)) {
            Collect(*child, visible, isWanted, found);
        }
    }
    if (rectangle == nullptr || !isWanted(object.Name()) || !IsControl(object)) {
        return;
    }
    if (const auto pixel = FindReachingPixel(object, Overlap(visible, rectangle->ScreenBounds()))) {
        const auto* control = object.Find<Control>();
        // A handler on an object without a Control component has nothing to disable it here and
        // counts as usable.
        found.push_back({object.Name(), *pixel, control == nullptr || control->IsUsable()});
    }
}

std::vector<ReachableControl> CollectAll(const NameFilter& isWanted) {
    std::vector<ReachableControl> found;
    for (SceneObject* root : Roots()) {
        // Starts from the whole screen, which each mask on the way down can only make smaller.
        Collect(*root, {{}, Screen::Size()}, isWanted, found);
    }
    return found;
}

}  // namespace

SceneObject* Pick(Vec2 pixel) {
    for (SceneObject* root : Roots()) {
        if (SceneObject* hit = PickIn(*root, Canvas::FromScreen(pixel))) {
            return hit;
        }
    }
    return nullptr;
}

SceneObject* ControlAt(Vec2 pixel) {
    SceneObject* hit = Pick(pixel);
    // A press handler wins even when a drag handler is nearer: for a hit in a draggable list
    // inside a pressable panel, this returns the panel.
    SceneObject* pressed = NearestHandler<PressHandler>(hit);
    return pressed != nullptr ? pressed : NearestHandler<DragHandler>(hit);
}

std::vector<ReachableControl> ReachableControls() {
    return CollectAll([](const std::string&) { return true; });
}

std::optional<Vec2> FindControl(std::string_view name) {
    const auto found = CollectAll([name](const std::string& other) { return other == name; });
    if (found.empty()) {
        return std::nullopt;
    }
    // Several controls may share a name. The first usable one is taken, and failing that the first
    // one found, so a disabled control still gives a pixel.
    const auto usable = std::ranges::find_if(found, &ReachableControl::usable);
    return usable != found.end() ? usable->pixel : found.front().pixel;
}

}  // namespace overcoat::ui
