/*
 * Shows the health level and its cards, and animates the two outcomes of a click on the upgrade
 * button. A successful upgrade is meant to come back through the health record's event, where
 * RefreshInfo() sets a new target that OnPhysicsStep() counts up to. A refused click only restarts
 * the wobble clock. Snap() skips the count-up on attach and after a reload.
 */
#include "progression/cards/health_view.h"

#include <fmt/core.h>

#include "characters/roster/charcter_stats_manager.h"
#include "foundation/sound/sound_controller.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/loot/loot_container.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

constexpr float kCountShare = 0.05F;  ///< Of the gain, in each physics step.
constexpr float kCountHalfWaves = 3.0F;
constexpr float kPanelSwell = 0.1F;
constexpr float kPanelTilt = 20.0F;  ///< Degrees for each unit of swell.

constexpr float kWobbleSpeed = 3.5F;
constexpr float kBadgeGrowth = 0.2F;
constexpr float kGrowthGain = 1.2F;
constexpr float kRedness = 0.8F;
constexpr float kShakeDegrees = 8.0F;
constexpr Color kRed{1.0F, 0.0F, 0.0F, 1.0F};

}  // namespace

void HealthView::OnAttach() {
    _links.lootContainer->GetHealth().SubscribeOnUpgradeEvent(*this, [this] { RefreshInfo(); });
    _links.lootContainer->onReloaded.Add(*this, [this] { Snap(); });
    Snap();
}

void HealthView::Snap() {
    RefreshInfo();
    _currentHPValue = _targetHpValue;
    _links.healthValue->SetText(std::to_string(_currentHPValue));
}

void HealthView::RefreshInfo() {
    const HealthLootSO& health = _links.lootContainer->GetHealth();
    const int level = health.Level() + 1;
    // The count-up starts from the number now on screen, so a second upgrade during a count
    // continues from there.
    _startHPValue = _currentHPValue;
    _targetHpValue = static_cast<int>(_links.charcterStatsManager->GetHealthOfLevel(level));
    _links.level->SetText("等级： " + std::to_string(level));
    _links.cardCount->SetText(
        fmt::format("{}/{}", health.PlayerHaveCards(), health.NeedToOpenItem()));
    _links.buttonImage->SetSprite(health.IsCanUpgrade() ? _links.upgradeSprite
                                                        : _links.closedSprite);
    _links.pressFeedback->SetEnabled(health.IsCanUpgrade());
}

void HealthView::OnUpgradeClick() {
    HealthLootSO& health = _links.lootContainer->GetHealth();
    if (!health.IsCanUpgrade()) {
        // Rewinding the clock is all it takes to start the wobble, since the physics step runs it
        // while the time is below 1.
        _wobbleTime = 0.0F;
        SoundController::Sounds()->PlayTabSound();
        return;
    }
    health.Upgrade();
    SoundController::Sounds()->PlayPurchaseSound();
    Analitycs::PlayerUpgraded(health.Level());
}

void HealthView::OnPhysicsStep() {
    if (_currentHPValue < _targetHpValue) {
        CountUp();
    }
    if (_wobbleTime < 1.0F) {
        Wobble();
    }
}

// Runs only while the shown value is below the target, which keeps the gain above zero for the
// division. A gain of 100 moves 5 a step and takes 20 steps; a gain of 8 would round to 0, so the
// step is at least 1.
void HealthView::CountUp() {
    const auto gain = static_cast<float>(_targetHpValue - _startHPValue);
    const int step = std::max(RoundToInt(gain * kCountShare), 1);
    _currentHPValue = std::min(_currentHPValue + step, _targetHpValue);
    _links.healthValue->SetText(std::to_string(_currentHPValue));

    // The remaining share falls to 0 at the target. Both waves are zero there, so the button and
    // panel finish at their normal scale and the panel upright.
    const float left = static_cast<float>(_targetHpValue - _currentHPValue) / gain;
    const float pulse = std::sin(kCountHalfWaves * kPi * left) * _settings.animationAmplitude;
    const float swell = kPanelSwell * left * std::sin(kCountHalfWaves * kPi * (1.0F - left));
    _links.buttonUpgrade->SetUniformScale(1.0F + pulse);
    Object().SetUniformScale(1.0F + swell);
    Object().SetLocalEulerAngles({0.0F, 0.0F, kPanelTilt * swell});
}

void HealthView::Wobble() {
    // Clamping to 1 makes the last step draw the end of the wave, which brings back the white tint
    // and normal size. The whole wobble takes 1 / 3.5, or about 0.29 seconds.
    _wobbleTime = std::min(_wobbleTime + Time::Delta() * kWobbleSpeed, 1.0F);
    const float hump = std::sin(kPi * _wobbleTime);
    const Color tint = Lerp(Color::White(), kRed, kRedness * hump);
    _links.cardCount->SetColor(tint);
    _links.buttonImage->SetColor(tint);

    // The sine is zero at 0.25 and 0.75, so the badge makes one full swing between them without a
    // jump at either end.
    const bool shakes = _wobbleTime >= 0.25F && _wobbleTime <= 0.75F;
    const float angle = shakes ? kShakeDegrees * std::sin(4.0F * kPi * _wobbleTime) : 0.0F;
    // The gain of 1.2 with the clamp holds the badge at its full 1.2 scale around the middle of
    // the wobble.
    _links.jettonInfo->SetUniformScale(1.0F + kBadgeGrowth * Clamp01(kGrowthGain * hump));
    _links.jettonInfo->SetLocalEulerAngles({0.0F, 0.0F, angle});
}

}  // namespace overcoat
