#pragma once

#include "platform/ui/pointer/handlers.h"
#include "platform/ui/rect_transform.h"

namespace overcoat {

/// The touch area of a floating stick: it brings the stick's base under the thumb, and otherwise
/// parks it in a bottom corner.
class JoyTest final : public Component, public ui::PressHandler {
public:
    enum class JoystickPivot { DownLeft, DownRight };

    struct Settings {
        JoystickPivot pivot = JoystickPivot::DownLeft;
        Vec2 pivotPosition;  ///< From that corner to the parked base, in canvas units.
    };

    struct Links {
        Ref<ui::RectTransform> joystick;        ///< The base, anchored at its parent's middle.
        Ref<ui::RectTransform> joystickParent;  ///< Fills the canvas.
    };

    JoyTest(const Settings& settings, const Links& links) : _settings(settings), _links(links) {}

    /// Parks the base anew if the canvas has another size than it last had.
    void CheckPosition();
    void ToDefault();

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& /*event*/) override { ToDefault(); }

private:
    void OnFrame() override { CheckPosition(); }

    Settings _settings;
    Links _links;
    Vec2 _canvasSize;
};

}  // namespace overcoat
