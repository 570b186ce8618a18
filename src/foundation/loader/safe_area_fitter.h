#pragma once

#include "platform/device/screen.h"
#include "platform/ui/rect_transform.h"

namespace overcoat {

/// Keeps its rectangle between the screen's notches, at the full height.
class SafeAreaFitter final : public ui::Element {
private:
    void OnCreate() override {
        const Rect safeArea = Screen::SafeArea();
        const float width = Screen::Size().x;
        Rectangle().SetAnchors({safeArea.min.x / width, 0.0F}, {safeArea.max.x / width, 1.0F});
    }
};

}  // namespace overcoat
