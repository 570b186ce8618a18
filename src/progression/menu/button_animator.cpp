/*
 * Show and Hide only restart a clock; OnFrame runs it from 0 to 1, scales the object along an
 * eased curve and decides whether the canvas group takes input.
 */
#include "progression/menu/button_animator.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"

namespace overcoat {
namespace {

constexpr float kOvershoot = 1.2F;

}  // namespace

void ButtonAnimator::OnAttach() {
    Object().Add<ui::CanvasGroup>();
}

void ButtonAnimator::Show() {
    _scaleTime = 0.0F;
    _isShow = true;
}

void ButtonAnimator::Hide() {
    _scaleTime = 0.0F;
    _isShow = false;
    // OnFrame clears this too, but not before its next run; until then the buttons would still
    // take a tap.
    Object().Get<ui::CanvasGroup>().SetInteractable(false);
}

void ButtonAnimator::OnFrame() {
    if (_scaleTime >= 1.0F) {
        return;
    }
    _scaleTime = std::min(_scaleTime + Time::Delta() / _scaleDuration, 1.0F);
    Object().SetUniformScale(_isShow ? FTween::OutBack(_scaleTime, kOvershoot)
                                     : 1.0F - FTween::InBack(_scaleTime, kOvershoot));
    Object().Get<ui::CanvasGroup>().SetInteractable(_isShow && _scaleTime == 1.0F);
}

}  // namespace overcoat
