#pragma once

#include "platform/ui/pointer/handlers.h"
#include "platform/ui/rect_transform.h"

namespace overcoat {

class JoyTest;

/// The knob of a floating stick, which is pushed from wherever it was pressed.
class MorvJoystick final : public ui::Element, public ui::PressHandler, public ui::DragHandler {
public:
    /// `movementRange` is a full push in canvas units; `field` places the stick's base.
    MorvJoystick(float movementRange, Ref<JoyTest> field)
        : _movementRange(movementRange), _joystickField(field) {}

    void Init();

    /// Whether the stick is being dragged.
    bool IsMove() const { return _isMove; }
    /// The deflection, of length 1 at most.
    Vec2 Movement() const { return _movement; }

    /// Sets what a press and release without a drag does.
    void OnClick(Action onClick) { _onClick = std::move(onClick); }
    void DisableClick() { _onClick = nullptr; }

    void CheckPositions();
    /// Lets go of the stick and parks it; the finger on it no longer counts.
    void ToDefault();

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;

private:
    void Release();

    float _movementRange;
    Ref<JoyTest> _joystickField;
    Ref<ui::RectTransform> _parentTransform;
    Action _onClick;
    Vec2 _startPos;  ///< The press, in the parent's coordinates.
    Vec2 _movement;
    bool _isHold = false;
    bool _isMove = false;
};

}  // namespace overcoat
