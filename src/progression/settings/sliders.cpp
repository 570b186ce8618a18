/*
 * Adapts slider controls for the settings: one keeps its float value, the other reads as on or
 * off, and both relay changes of the control and refresh their icon. A separate handler times the
 * press and watches for drags to decide whether the click that follows is a tap.
 */
#include "progression/settings/sliders.h"

#include "platform/core/time.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"

namespace overcoat {
namespace {

constexpr float kSwitchThreshold = 0.5F;
constexpr float kLongestTap = 0.7F;  ///< Seconds.

}  // namespace

void SliderIcon::Show(bool enable) const {
    image->SetSprite(enable ? enableSprite : disableSprite);
}

LongSlider::LongSlider(Ref<ui::Slider> slider, SliderIcon icon) : _slider(std::move(slider)) {
    // Sets the icon for the starting value, since the handler below waits for a change.
    icon.Show(Value() != 0.0F);
    _slider->onValueChanged.Add(*this, [this, icon](float value) {
        icon.Show(value != 0.0F);
        onValueChanged(value);
    });
}

float LongSlider::Value() const {
    return _slider->Value();
}

void LongSlider::SetValue(float value) {
    _slider->SetValue(value);
}

void LongSlider::SwitchValue() {
    // The earlier level is not kept: 0.3 goes to 0, and the next switch gives 1.
    SetValue(Value() == 0.0F ? 1.0F : 0.0F);
}

SmallSlider::SmallSlider(Ref<ui::Slider> slider, SliderIcon handle) : _slider(std::move(slider)) {
    handle.Show(Value());
    _slider->onValueChanged.Add(*this, [this, handle](float) {
        onValueChanged(Value());
        handle.Show(Value());
    });
}

bool SmallSlider::Value() const {
    // A knob at 0.6 reads as on and one at 0.4 as off; exactly 0.5 is on.
    return _slider->Value() >= kSwitchThreshold;
}

void SmallSlider::SetValue(bool value) {
    _slider->SetValue(value ? 1.0F : 0.0F);
}

void SmallSlider::SwitchValue() {
    SetValue(_slider->Value() != 1.0F);
}

void SliderSwitchField::OnPointerDown(const ui::PointerEvent& /*event*/) {
    _clickTime = Time::Now();
    _isDrug = false;
}

void SliderSwitchField::OnDrag(const ui::PointerEvent& /*event*/) {
    _isDrug = true;
}

void SliderSwitchField::OnPointerUp(const ui::PointerEvent& /*event*/) {
    // Half a second without a drag is a tap; a drag event or a hold of 0.8 seconds rules it out.
    // OnPointerClick merely reads this result, so it has to come after the release.
    _isClick = !_isDrug && Time::Now() - _clickTime <= kLongestTap;
}

void SliderSwitchField::OnPointerClick(const ui::PointerEvent& /*event*/) {
    if (_isClick) {
        onClick();
    }
}

}  // namespace overcoat
