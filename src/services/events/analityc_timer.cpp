/*
 * Adds each frame's game time to a level total and a stage total while enabled.
 */
#include "services/events/analityc_timer.h"

#include <utility>

#include "platform/core/time.h"

namespace overcoat {

void AnalitycTimer::StartTimer() {
    ResetTimer();
    _isEnable = true;
}

// Does not touch `_isEnable`, so a running timer counts on from 0.
void AnalitycTimer::ResetTimer() {
    _levelTime = 0.0F;
    _stageTime = 0.0F;
}

float AnalitycTimer::StageTime() {
    return std::exchange(_stageTime, 0.0F);
}

void AnalitycTimer::OnFrame() {
    if (_isEnable) {
        _levelTime += Time::Delta();
        _stageTime += Time::Delta();
    }
}

}  // namespace overcoat
