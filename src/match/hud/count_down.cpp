/*
 * Each number shrinks from its largest scale while it fades in, and later shrinks to nothing while
 * it fades out. One clock, `_time`, serves both ways, and the flags `_isShow` and `_isHide` tell
 * which is running.
 */
#include "match/hud/count_down.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace overcoat {
namespace {

constexpr float kSpeed = 4.0F;  ///< Animations a second.
constexpr float kRest = 0.5F;   ///< Before a number hides by itself, in animations.

}  // namespace

CDnum::CDnum(const Settings& settings, Ref<ui::Text> text)
    : _settings(settings), _text(std::move(text)) {
    HideFast();
}

void CDnum::Show(int number, bool selfHide) {
    _text->SetText(std::to_string(number));
    SetLook(_settings.maxScale, 0.0F);
    _selfHide = selfHide;
    _time = 0.0F;
    _isShow = true;
}

void CDnum::Hide() {
    _isHide = true;
    _time = 0.0F;
}

void CDnum::HideFast() {
    SetLook(0.0F, 0.0F);
    _isVisible = false;
    _isShow = false;
    _isHide = false;
    _selfHide = false;
}

void CDnum::OnFrame() {
    if (_isShow) {
        Advance();
        SetLook(Lerp(_settings.maxScale, _settings.scale, FTween::InSine(_time)), _time);
        // The exact comparison works because `Advance` caps the clock at 1.
        if (_time == 1.0F) {
            _isVisible = true;
            _isShow = false;
            _isHide = _isHide || _selfHide;
            // From -0.5, at 4 animations a second, the clock takes 0.125 seconds to reach 0, which
            // is the rest.
            _time = _selfHide ? -kRest : _time;
        }
    }
    if (_isHide) {
        Advance();
        SetLook(Lerp(_settings.scale, 0.0F, FTween::InSine(_time)), 1.0F - _time);
        if (_time == 1.0F) {
            _isHide = false;
            _isVisible = false;
        }
    }
}

void CDnum::Advance() {
    _time = std::min(_time + Time::Delta() * kSpeed, 1.0F);
}

void CDnum::SetLook(float scale, float alpha) {
    _text->Object().SetUniformScale(scale);
    // During the rest the clock is negative and the alpha passed in exceeds 1, hence the clamp.
    _text->SetColor(_settings.textColor.WithAlpha(Clamp01(alpha)));
}

void CountDown::ShowNum(int secondsLeft) {
    // No number follows 0 to push it out, so it must leave by itself.
    _nums[0]->Show(secondsLeft, secondsLeft == 0);
    if (_nums[1]->IsVisible()) {
        _nums[1]->Hide();
    }
    // After 3 and then 2, the first place holds the object that showed 3, ready for 1.
    std::swap(_nums[0], _nums[1]);
}

// Also a number that is still arriving, which would otherwise stand there in the next match.
void CountDown::Disable() {
    for (const Ref<CDnum>& num : _nums) {
        num->HideFast();
    }
}

}  // namespace overcoat
