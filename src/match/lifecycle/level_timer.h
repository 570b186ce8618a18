#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace overcoat {

/// The match clock, in game time.
class LevelTimer : public Component {
public:
    /// `onSecondsUpdated` gets the whole seconds left whenever they change.
    void Init(std::function<void(int)> onSecondsUpdated, Action onTimerEnd);

    void SetDuration(float duration);
    void StartTimer();
    void StopTimer() { _isEnable = false; }
    /// Seconds; 0 while the clock does not run.
    float GetTimeToEnd() const { return _isEnable ? _duration - _currentTime : 0.0F; }

private:
    void OnFrame() override;

    bool _isEnable = false;
    float _currentTime = 0.0F;
    float _duration = 0.0F;
    int _timeInSeconds = 0;
    std::function<void(int)> _onSecondsUpdated;
    Action _onTimerEnd;
};

}  // namespace overcoat
