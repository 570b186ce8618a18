/*
 * Shows and hides the step texts and animates a finger for two of them. ShowMove() starts the
 * figure of eight and ShowSwim() the tapping; OnFrame() carries them on until the matching hide
 * call. Both use the same finger, so hiding one hides it for the other too.
 */
#include "match/tutorial/tutorial_ui.h"

#include "characters/controls/finger.h"
#include "platform/core/time.h"

namespace overcoat {
namespace {

constexpr float kTapInterval = 1.0F;  ///< Seconds.

}  // namespace

void TutorialUI::ShowMove() {
    _time = 0.0F;
    _moveInfinit = true;
    _links.moveText->SetActive(true);
    Finger& finger = *_links.finger;
    finger.Rectangle().SetAnchoredPosition(_settings.defaultPosition);
    finger.Object().SetActive(true);
    finger.SetDeafult();
    finger.Touch();
}

void TutorialUI::HideMove() {
    _moveInfinit = false;
    _links.moveText->SetActive(false);
    _links.finger->Object().SetActive(false);
}

void TutorialUI::ShowSwim() {
    _release = true;
    _links.swimText->SetActive(true);
    _links.finger->Object().SetActive(true);
    Tap();
}

void TutorialUI::HideSwim() {
    _release = false;
    _links.swimText->SetActive(false);
    _links.finger->Object().SetActive(false);
}

void TutorialUI::OnFrame() {
    if (_moveInfinit && _links.finger->IsTouch()) {
        StepFigureOfEight();
    }
    if (_release) {
        StepTapping();
    }
}

void TutorialUI::StepFigureOfEight() {
    _time = std::min(_time + Time::Delta() * _settings.infinitSpeed, 1.0F);
    // The quarter turn makes the round begin at the crossing: the cosine and the sine of the
    // doubled angle are both 0, so the finger starts at the default position, where ShowMove() put
    // it.
    const float angle = 2.0F * kPi * _time + kPi / 2.0F;
    // At angle 0 the divisor is 2, so the reach is the full size, 120 by default, and the offset
    // is (120, 0), the right end of the eight.
    const float reach = _settings.infinitSize * 2.0F / (3.0F - std::cos(2.0F * angle));
    const Vec2 offset = Vec2{std::cos(angle), std::sin(2.0F * angle) / 2.0F} * reach;
    _links.finger->Rectangle().SetAnchoredPosition(_settings.defaultPosition + offset);
    if (_time == 1.0F) {
        _time = 0.0F;
    }
}

void TutorialUI::StepTapping() {
    // Unscaled time keeps the taps going at the same pace in slow motion. The clamped value waits
    // at the interval until the finger reports its release, so a late release delays the next tap.
    _releaseTime = std::min(_releaseTime + Time::UnscaledDelta(), kTapInterval);
    if (_releaseTime == kTapInterval && _links.finger->IsRealese()) {
        Tap();
    }
}

void TutorialUI::Tap() {
    _releaseTime = 0.0F;
    _links.finger->SetTouch();
    _links.finger->UnTouch();
}

}  // namespace overcoat
