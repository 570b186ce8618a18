/*
 * Lowers the health at once on a hit and lets two images catch up over the following frames. `Hit`
 * starts the `Drain` routine, which moves the front fill straight away and the paler trail later
 * and more slowly. Both aim at `Share()` and take their colour from the front fill.
 */
#include "characters/model/health_controller.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"

namespace overcoat {

namespace {

constexpr float kKeyDamage = 15.0F;
constexpr float kTrailDelay = 0.5F;  ///< Seconds.
constexpr float kTrailSpeed = 0.6F;  ///< Bar lengths per second; the bar itself has 1.
constexpr float kTrailAlpha = 0.5F;
constexpr float kFillSteps = 10000.0F;  ///< Fills are compared to four decimals.

void MoveFill(ui::Image& image, float goal, float speed) {
    image.SetFillAmount(MoveTowards(image.FillAmount(), goal, speed * Time::Delta()));
}

}  // namespace

void HealthController::Hit(float damageAmount) {
    // The clamp below stores exactly 0, so an exact comparison is enough here.
    if (_health == 0.0F) {
        return;
    }
    // Must be read before the health drops. A trail still above the old share belongs to an
    // earlier hit, so it gets no new delay. Rounding hides tiny differences: 0.75004 and 0.75 both
    // become 7500 and count as level.
    const bool isTrailBehind =
        RoundToInt(_links.slowFrame->FillAmount() * kFillSteps) > RoundToInt(Share() * kFillSteps);
    _health = std::max(0.0F, _health - damageAmount);
    // Two routines at once would each move the fills in the same frame and double their speed.
    _healthBarRoutine.Stop();
    _healthBarRoutine = StartRoutine(Drain(isTrailBehind ? 0.0F : kTrailDelay));
}

void HealthController::OnFrame() {
    if (Input::WasPressed(DeveloperKey::A)) {
        Refill();
    }
    if (Input::WasPressed(DeveloperKey::Space)) {
        Hit(kKeyDamage);
    }
}

void HealthController::Refill() {
    _health = _settings.maxHealth;
    _links.fastFrame->SetFillAmount(1.0F);
    _links.slowFrame->SetFillAmount(1.0F);
    UpdateColors();
}

void HealthController::UpdateColors() {
    const Color color = _settings.gradient.Evaluate(_links.fastFrame->FillAmount());
    _links.fastFrame->SetColor(color);
    _links.slowFrame->SetColor(color.WithAlpha(kTrailAlpha));
}

// From 100 of 100, a hit of 15 takes the bar 0.15 seconds; the trail waits 0.5 seconds and then
// needs 0.25.
Routine HealthController::Drain(float trailDelay) {
    const float trailStart = Time::Now() + trailDelay;
    // The share is read anew each frame, so a refill, which puts both the trail and the share at
    // 1, ends the loop.
    while (_links.slowFrame->FillAmount() > Share()) {
        MoveFill(*_links.fastFrame, Share(), 1.0F);
        UpdateColors();
        if (Time::Now() >= trailStart) {
            MoveFill(*_links.slowFrame, Share(), kTrailSpeed);
        }
        co_await Wait::Frame();
    }
    Log::Error("ENDED. _slowFrame.fillAmount = {:.50f}", _links.slowFrame->FillAmount());
}

}  // namespace overcoat
