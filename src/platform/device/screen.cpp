/*
 * Keeps the surface's size and safe area in one runtime service, which the getters read and the
 * setters overwrite.
 */
#include "platform/device/screen.h"

#include <optional>

#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct ScreenState {
    int width = 1300;
    int height = 600;
    std::optional<Rect> safeArea;
};

ScreenState& State() {
    return Runtime::Service<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

Vec2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

Rect Screen::SafeArea() {
    // Until an area is set, this follows each resize.
    return State().safeArea.value_or(Rect{{}, Size()});
}

void Screen::Resize(int width, int height) {
    // At least 1, because the input code divides by the width.
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

void Screen::SetSafeArea(const Rect& area) {
    State().safeArea = area;
}

}  // namespace overcoat
