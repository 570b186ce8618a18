/*
 * Drives the scale of an object over time, in unscaled seconds so that a slowed or paused game
 * does not hold it up. `Squash` follows a control with a damped spring, and `PopIn` replays a
 * short eased growth. Both write the object's local scale, so nothing else should scale that same
 * object.
 */
#include "scenes/ui/motion.h"

#include <algorithm>

#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/ui/controls/control.h"

namespace overcoat::kit {
namespace {

constexpr Vec3 kSquashedScale{0.96F, 0.88F, 1.0F};
constexpr float kStiffness = 900.0F;
constexpr float kDamping = 24.0F;
constexpr float kLongestStep = 0.02F;  ///< Seconds; the spring is unstable on much longer ones.
constexpr float kAtRest = 0.01F;

constexpr float kPopDuration = 0.18F;  ///< Seconds.
constexpr float kPopStartScale = 0.8F;
constexpr float kPopOvershoot = 2.2F;

}  // namespace

Squash::Squash(ui::Control& control) : _control(control) {}

void Squash::OnFrame() {
    const float target = _control->IsPressed() ? 1.0F : 0.0F;
    if (_amount == target && _speed == 0.0F) {
        return;
    }
    const float seconds = std::min(Time::UnscaledDelta(), kLongestStep);
    // Damping of 24 is below the critical 2 * sqrt(900) = 60, hence the bounce.
    _speed += ((target - _amount) * kStiffness - _speed * kDamping) * seconds;
    _amount += _speed * seconds;
    // Speed is tested too, because a swinging spring passes its target while still moving fast.
    if (std::abs(target - _amount) < kAtRest && std::abs(_speed) * kLongestStep < kAtRest) {
        _amount = target;
        _speed = 0.0F;
    }
    Show();
}

void Squash::OnDisable() {
    // No frames run while disabled, so a press cut short would otherwise stay squashed.
    _amount = 0.0F;
    _speed = 0.0F;
    Show();
}

void Squash::Show() {
    Object().SetLocalScale(LerpUnclamped(Vec3::One(), kSquashedScale, _amount));
}

void PopIn::OnEnable() {
    _progress = 0.0F;
    // Applied at once, so the object does not appear at full size first.
    Show();
}

void PopIn::OnFrame() {
    if (_progress < 1.0F) {
        _progress = std::min(_progress + Time::UnscaledDelta() / kPopDuration, 1.0F);
        Show();
    }
}

void PopIn::Show() {
    const float eased = _progress < 1.0F ? FTween::OutBack(_progress, kPopOvershoot) : 1.0F;
    Object().SetUniformScale(LerpUnclamped(kPopStartScale, 1.0F, eased));
}

}  // namespace overcoat::kit
