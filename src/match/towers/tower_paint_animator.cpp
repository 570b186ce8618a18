/*
 * Derives the slopes on both axes from the clock on each frame, then calls UpdateProps to apply
 * them.
 */
#include "match/towers/tower_paint_animator.h"

#include "platform/core/time.h"

namespace overcoat {
namespace {

// Three swings across to two along, so the rocking does not follow one line.
constexpr float kCrosswiseRate = 1.5F;

}  // namespace

void TowerPaintAnimator::OnFrame() {
    const float phase = Time::Now() * _settings.speed;
    _wobbleAmountX = std::sin(phase) * _settings.maxWobble;
    _wobbleAmountZ = -std::sin(phase * kCrosswiseRate) * _settings.maxWobble;
    UpdateProps();
}

}  // namespace overcoat
