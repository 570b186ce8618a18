#include "foundation/time/timer.h"

#include <fmt/core.h>

namespace overcoat {

void Timer::TimerStart(int second) {
    CancelCalls();
    _timerEndInSeconds = second;
    CallRepeating(1.0F, 1.0F, [this] { AddSecond(); });
}

std::string Timer::Display() const {
    const int minutes = _timerEndInSeconds / 60;
    return fmt::format("{}:{:02}:{:02}", minutes / 60, minutes % 60, _timerEndInSeconds % 60);
}

void Timer::TimerFinished() {
    CancelCalls();
    _timerEndInSeconds = 0;
}

void Timer::AddSecond() {
    --_timerEndInSeconds;
    if (_timerEndInSeconds <= 0) {
        TimerFinished();
    }
}

}  // namespace overcoat
