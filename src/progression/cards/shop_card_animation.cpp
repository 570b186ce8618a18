/*
 * Combines the sway, arrow and upgrade effects with a short pulse of the whole object, all
 * advanced once a frame.
 */
#include "progression/cards/shop_card_animation.h"

#include "platform/core/time.h"

namespace overcoat {
namespace {

constexpr float kPulseGrowth = 0.15F;

}  // namespace

ShopCardAnimation::ShopCardAnimation(const Settings& settings, const Links& links)
    : _pulseSpeed(settings.secondStepAnimationSpeed / 2.0F),
      _cardSelectAnimation(settings.select, links.shineLine, links.card),
      _arrowAnimator(settings.arrow, links.arrow),
      _upgradeAnimation(settings.upgrade, links.actualItem, links.upperPanel) {}

void ShopCardAnimation::SelectAnimaiton() {
    _cardSelectAnimation.Play();
    // The pulse restarts on each call, even if the card is already swaying.
    _time = 0.0F;
}

void ShopCardAnimation::OnFrame() {
    _cardSelectAnimation.Step();
    if (_time < 1.0F) {
        // Clamping to 1 ends the pulse on the sine's zero, back at normal scale.
        _time = std::min(_time + Time::Delta() * _pulseSpeed, 1.0F);
        Object().SetUniformScale(1.0F + kPulseGrowth * std::sin(kPi * _time));
    }
    _arrowAnimator.Step();
    _upgradeAnimation.Step();
}

}  // namespace overcoat
