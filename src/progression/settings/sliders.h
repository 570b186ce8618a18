#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer/handlers.h"
#include "platform/ui/sprite.h"

namespace overcoat {

namespace ui {
class Image;
class Slider;
}  // namespace ui

/// A picture with one sprite for on and one for off.
struct SliderIcon {
    Ref<ui::Image> image;
    ui::SpriteRef enableSprite;
    ui::SpriteRef disableSprite;

    void Show(bool enable) const;
};

/// The volume slider, whose icon shows when it is muted.
class LongSlider : public Component {
public:
    LongSlider(Ref<ui::Slider> slider, SliderIcon icon);

    Event<float> onValueChanged;

    float Value() const;
    void SetValue(float value);
    /// Mutes, or from mute goes to full.
    void SwitchValue();

private:
    Ref<ui::Slider> _slider;
};

/// An on/off switch drawn as a slider, whose knob shows the position.
class SmallSlider : public Component {
public:
    SmallSlider(Ref<ui::Slider> slider, SliderIcon handle);

    Event<bool> onValueChanged;

    bool Value() const;
    void SetValue(bool value);
    void SwitchValue();

private:
    Ref<ui::Slider> _slider;
};

/// Tells a quick tap on a slider from a drag or a long press.
class SliderSwitchField : public Component, public ui::PressHandler, public ui::DragHandler {
public:
    Event<> onClick;

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    void OnPointerClick(const ui::PointerEvent& event) override;

private:
    float _clickTime = 0.0F;
    bool _isDrug = false;
    bool _isClick = false;
};

}  // namespace overcoat
