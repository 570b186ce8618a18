/*
 * Counts a match down in frame time, reporting whole seconds as they change and then the end. Init
 * must come before StartTimer, which reports at once.
 */
#include "match/lifecycle/level_timer.h"

#include "platform/core/time.h"

namespace overcoat {

void LevelTimer::Init(std::function<void(int)> onSecondsUpdated, Action onTimerEnd) {
    _onSecondsUpdated = std::move(onSecondsUpdated);
    _onTimerEnd = std::move(onTimerEnd);
}

void LevelTimer::SetDuration(float duration) {
    _duration = duration;
    _timeInSeconds = static_cast<int>(duration);
    _currentTime = 0.0F;
}

void LevelTimer::StartTimer() {
    _isEnable = true;
    _onSecondsUpdated(_timeInSeconds);
}

void LevelTimer::OnFrame() {
    if (!_isEnable) {
        return;
    }
    // Capped so that the equality test below is met exactly: at 89.99 of 90, a 0.02 frame gives
    // 90.
    _currentTime = std::min(_currentTime + Time::Delta(), _duration);
    const int secondsLeft = static_cast<int>(_duration - _currentTime);
    if (secondsLeft != _timeInSeconds) {
        _timeInSeconds = secondsLeft;
        _onSecondsUpdated(secondsLeft);
    }
    if (_currentTime == _duration) {
        _isEnable = false;
        _onTimerEnd();
    }
}

}  // namespace overcoat
