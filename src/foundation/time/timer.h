#pragma once

#include <string>

#include "platform/scene/component.h"

namespace overcoat {

/// A countdown in whole seconds of game time. It shows hours, minutes and seconds, which follow the
/// time left at each tick.
class Timer : public Component {
public:
    void TimerStart(int second = 60);
    int GetTimeToTimerFinish() const { return _timerEndInSeconds; }
    bool IsTimerActive() const { return _timerEndInSeconds > 0; }
    /// As "1:00:00"; "0:00:00" once it has finished.
    std::string Display() const;

    void TimerFinished();
    /// Sets the time left to 0, and leaves what it shows; the next tick finishes the timer.
    void ResetTimer() { _timerEndInSeconds = 0; }

private:
    void SetStartTimeParametrsBySeconds(int seconds);
    void AddSecond();

    int _timerEndInSeconds = 0;
    int _seconds = 0;
    int _minutes = 0;
    int _hours = 0;
};

}  // namespace overcoat
