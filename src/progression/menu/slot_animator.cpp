/*
 * Runs one motion at a time on a clock from 0 to 1, either the pop when the slot is enabled or the
 * pulse on selection, and goes back to None at the end.
 */
#include "progression/menu/slot_animator.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"

namespace overcoat {
namespace {

constexpr float kPopSpeed = 3.0F;
constexpr float kPopOvershoot = 1.3F;
constexpr float kPulseSpeed = 3.5F;
constexpr float kPulseGrowth = 0.1F;

}  // namespace

void SlotAnimator::OnEnable() {
    _motion = Motion::PopIn;
    _time = 0.0F;
    // Without this the slot could appear at its earlier scale until OnFrame first runs.
    Object().SetUniformScale(0.0F);
}

void SlotAnimator::ShowSelectAnimation() {
    if (_motion == Motion::None) {
        _motion = Motion::Pulse;
        _time = 0.0F;
    }
}

void SlotAnimator::OnFrame() {
    if (_motion == Motion::None) {
        return;
    }
    const bool popsIn = _motion == Motion::PopIn;
    // The speeds are per second, so the pop lasts 1 / 3 s and the pulse 1 / 3.5, about 0.29 s.
    _time = std::min(_time + Time::Delta() * (popsIn ? kPopSpeed : kPulseSpeed), 1.0F);
    Object().SetUniformScale(popsIn ? FTween::OutBack(_time, kPopOvershoot)
                                    : 1.0F + kPulseGrowth * FTween::JumpSine(_time));
    if (_time == 1.0F) {
        _motion = Motion::None;
    }
}

}  // namespace overcoat
