/*
 * Shows the rating popup, scales it in and handles its buttons. `ShowField` resets the animation
 * and the stars, then `OnFrame` moves `_scaleTime` up to 1 and `ShowScale` turns it into size,
 * opacity and input. Both closing buttons report to the analytics with the level that `ShowField`
 * was given.
 */
#include "services/profile/rate_as.h"

#include <algorithm>

#include "foundation/math/tween.h"
#include "match/lifecycle/game_controller.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

constexpr float kScaleSpeed = 4.5F;
constexpr float kStartScale = 0.7F;
constexpr float kOvershoot = 2.0F;
constexpr float kUnratedAlpha = 0.25F;

}  // namespace

void RateAs::ShowField(int level) {
    _showLevel = level;
    _scaleTime = 0.0F;
    // Applied before the popup is activated, so it doesn't appear at the full size left from last
    // time.
    ShowScale();
    _links.popup->SetActive(true);
    OnStarClicked(0);
}

void RateAs::OnStarClicked(int count) {
    _starsCount = count;
    _links.submitButton->SetInteractable(count > 0);
    _links.submitLook->SetAlpha(count > 0 ? 1.0F : kUnratedAlpha);
    for (int star = 0; star < kStarCount; ++star) {
        _links.stars[static_cast<std::size_t>(star)]->SetActive(star < count);
    }
}

void RateAs::OnLaterClicked() {
    Analitycs::OnRateAs(0, _showLevel);
    _links.popup->SetActive(false);
}

void RateAs::OnSubmitClicked() {
    // Set before the save, so that the saved progress can include it.
    _isRateDone = true;
    GameController::Instance()->SaveGame();
    Analitycs::OnRateAs(_starsCount, _showLevel);
    if (_starsCount == kStarCount) {
        Device::OpenUrl(fmt::format("market://details?id={}", Device::kAppId));
    }
    _links.popup->SetActive(false);
}

void RateAs::OnFrame() {
    if (_scaleTime < 1.0F) {
        // At 4.5 per second the scale-in lasts about 0.22 s; the cap makes it end on exactly 1,
        // which `ShowScale` tests for.
        _scaleTime = std::min(_scaleTime + Time::Delta() * kScaleSpeed, 1.0F);
        ShowScale();
    }
}

void RateAs::ShowScale() {
    _links.field->Object().SetUniformScale(
        LerpUnclamped(kStartScale, 1.0F, FTween::OutBack(_scaleTime, kOvershoot)));
    // Opacity reaches 1 at half the progress, while the field is still growing.
    _links.field->SetAlpha(2.0F * _scaleTime);
    _links.field->SetTakesPointers(_scaleTime == 1.0F);
}

}  // namespace overcoat
