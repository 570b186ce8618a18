#pragma once

#include <string>

#include "platform/scene/component.h"

namespace overcoat {

/// A countdown in whole seconds of game time.
class Timer : public Component {
public:
    void TimerStart(int second = 60);
    int GetTimeToTimerFinish() const { return _timerEndInSeconds; }
    bool IsTimerActive() const { return _timerEndInSeconds > 0; }
    /// The time left, as "1:00:00".
    std::string Display() const;

    void TimerFinished();
    /// Sets the time left to 0; the next tick finishes the timer.
    void ResetTimer() { _timerEndInSeconds = 0; }

private:
    void AddSecond();

    int _timerEndInSeconds = 0;
};

}  // namespace overcoat
