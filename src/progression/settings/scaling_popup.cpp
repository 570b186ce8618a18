/*
 * Drives a pop-up's scale from a progress value between 0 and 1, where 1 means at rest. Opening
 * and closing both restart it, and OnFrame advances it to the end.
 */
#include "progression/settings/scaling_popup.h"

#include <algorithm>

#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"

namespace overcoat {

void ScalingPopup::StartOpening() {
    Object().SetActive(true);
    Object().SetUniformScale(0.0F);
    Start(false);
}

void ScalingPopup::StartClosing() {
    Start(true);
}

void ScalingPopup::Start(bool closing) {
    _time = 0.0F;
    _isClosing = closing;
    Object().Get<ui::CanvasGroup>().SetTakesPointers(!closing);
}

void ScalingPopup::OnAttach() {
    Object().Add<ui::CanvasGroup>();
}

void ScalingPopup::OnFrame() {
    if (_time == 1.0F) {
        return;
    }
    // At a speed of 4, a frame of 0.05 seconds adds 0.2. The cap makes the last step land on
    // exactly 1, which the test above relies on.
    _time = std::min(_time + Time::Delta() * _settings.animationSpeed, 1.0F);
    const float share = _isClosing ? 1.0F - FTween::InSine(_time) : FTween::OutSine(_time);
    Object().SetLocalScale(_settings.openScale * Clamp01(share));
    if (_isClosing && _time == 1.0F) {
        Object().SetActive(false);
        OnClosed();
    }
}

}  // namespace overcoat
