/*
 * Animates one digit through _time, a 0 to 1 progress that Show and Hide restart and OnFrame
 * advances. Showing shrinks it from maxScale to full size as it fades in; hiding shrinks it
 * further and ends by switching the object off.
 */
#include "match/overlays/counter_num.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace overcoat {
namespace {

/// The digit is gone a while before it has finished shrinking.
constexpr float kFadeOutRate = 1.4F;

}  // namespace

CounterNum::CounterNum(const Settings& settings, Ref<ui::Text> text)
    : _settings(settings), _text(std::move(text)) {}

void CounterNum::SetNumber(int number) {
    _text->SetText(std::to_string(number));
}

void CounterNum::Show() {
    // Set before the object is activated, so the digit's previous look does not flash up.
    SetLook(_settings.maxScale, 0.0F);
    _time = 0.0F;
    _isShow = true;
    Object().SetActive(true);
}

void CounterNum::Hide() {
    _time = 0.0F;
    _isHide = true;
}

void CounterNum::Disable() {
    _isShow = false;
    _isHide = false;
    Object().SetActive(false);
}

void CounterNum::OnFrame() {
    if (_isShow) {
        _time = std::min(_time + Time::Delta() / _settings.showDuration, 1.0F);
        SetLook(Lerp(_settings.maxScale, 1.0F, FTween::OutSine(_time)), FTween::InCirc(_time));
        _isShow = _time < 1.0F;
    }
    if (_isHide) {
        _time = std::min(_time + Time::Delta() / _settings.hideDuration, 1.0F);
        // Alpha reaches zero at a progress of about 0.71, or 0.18 s of the default 0.25 s; SetLook
        // clamps the negative values after that.
        SetLook(Lerp(1.0F, _settings.minScale, FTween::InSine(_time)), 1.0F - kFadeOutRate * _time);
        if (_time == 1.0F) {
            Disable();
        }
    }
}

void CounterNum::SetLook(float scale, float alpha) {
    Object().SetUniformScale(scale);
    _text->SetAlpha(Clamp01(alpha));
}

}  // namespace overcoat
