/*
 * Eases a single press amount between 0 and 1 and derives the hand's rotation, scale and shadow
 * from it. At rest, a timer starts taps of its own.
 */
#include "characters/controls/finger.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"

namespace overcoat {

namespace {

constexpr float kPressedScale = 0.9F;

}  // namespace

void Finger::OnFrame() {
    const float goal = _isTouching ? 1.0F : 0.0F;
    if (_touchAmount != goal) {
        SetAmount(MoveTowards(_touchAmount, goal, Time::UnscaledDelta() * _settings.touchSpeed));
    }
    if (!_isTouching && _touchAmount == 0.0F) {
        _delayTime += Time::UnscaledDelta();
        if (_delayTime >= _settings.delay) {
            _delayTime = 0.0F;
            // Bypasses `SetAmount`, so a tap of its own does not set `_isTouch`; the next frame
            // begins the release from fully pressed.
            _touchAmount = 1.0F;
        }
    }
}

void Finger::Snap(bool pressed) {
    // Both flags are cleared before `SetAmount`, which then sets just the one that matches the new
    // pose.
    _isTouching = pressed;
    _isTouch = false;
    _isRealese = false;
    SetAmount(pressed ? 1.0F : 0.0F);
}

void Finger::SetAmount(float amount) {
    _touchAmount = amount;
    _isRealese = _isRealese || amount == 0.0F;
    _isTouch = _isTouch || amount == 1.0F;

    const float eased = FTween::InOutSine(amount);
    _links.icon->Object().SetLocalEulerAngles(_settings.touchIconRotation * eased);
    _links.shadow->Object().SetLocalEulerAngles(_settings.touchShadowRotation * eased);
    _links.shadow->SetAnchoredPosition(
        Lerp(_settings.defaultShadowPosition, _settings.touchShadowPosition, eased));
    Object().SetLocalScale(_settings.defaultScale * Lerp(1.0F, kPressedScale, eased));
}

}  // namespace overcoat
