/*
 * Moves the panel between x = -300 and 0 with one timed slide, which Show and Hide restart and
 * OnFrame advances.
 */
#include "progression/wallet/money_field_mover.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace overcoat {
namespace {

constexpr float kHiddenX = -300.0F;
constexpr float kY = -25.0F;
constexpr float kSlideSeconds = 0.3F;

}  // namespace

void MoneyFieldMover::Show() {
    Slide(kHiddenX, 0.0F);
}

void MoneyFieldMover::Hide() {
    Slide(0.0F, kHiddenX);
}

void MoneyFieldMover::Slide(float startX, float targetX) {
    _startX = startX;
    _targetX = targetX;
    _time = 0.0F;
    Place(startX);
}

void MoneyFieldMover::OnFrame() {
    if (_time < 1.0F) {
        // A frame of 0.03 s adds 0.1. The cap ends the slide at its target even when a long frame
        // overshoots.
        _time = std::min(_time + Time::Delta() / kSlideSeconds, 1.0F);
        Place(Lerp(_startX, _targetX, FTween::OutSine(_time)));
    }
}

void MoneyFieldMover::Place(float x) {
    ui::RectTransform::Of(Object()).SetAnchoredPosition({x, kY});
}

}  // namespace overcoat
