/*
 * Counts down by a repeating one-second call, keeping the total and the shown hours, minutes and
 * seconds side by side. `TimerStart` sets both, `AddSecond` lowers both, and `TimerFinished` ends
 * the calls.
 */
#include "foundation/time/timer.h"

#include <fmt/core.h>

namespace overcoat {
namespace {

constexpr int kSecondsAMinute = 60;
constexpr int kSecondsAnHour = 3600;

}  // namespace

void Timer::TimerStart(int second) {
    // Without this a restarted timer would tick twice a second.
    CancelCalls();
    SetStartTimeParametrsBySeconds(second);
    CallRepeating(1.0F, 1.0F, [this] { AddSecond(); });
}

std::string Timer::Display() const {
    return fmt::format("{}:{:02}:{:02}", _hours, _minutes, _seconds);
}

void Timer::TimerFinished() {
    CancelCalls();
    SetStartTimeParametrsBySeconds(0);
}

void Timer::SetStartTimeParametrsBySeconds(int seconds) {
    _timerEndInSeconds = seconds;
    // For example, 3725 seconds give 1 hour, 2 minutes and 5 seconds.
    _hours = seconds / kSecondsAnHour;
    _minutes = (seconds - _hours * kSecondsAnHour) / kSecondsAMinute;
    _seconds = seconds % kSecondsAMinute;
}

void Timer::AddSecond() {
    --_timerEndInSeconds;
    --_seconds;
    if (_seconds < 0 && _minutes > 0) {
        _seconds = kSecondsAMinute - 1;
        --_minutes;
    } else if (_seconds < 0 && _hours > 0) {
        // Borrows from the hours: 1:00:00 becomes 0:59:59.
        _seconds = kSecondsAMinute - 1;
        _minutes = kSecondsAMinute - 1;
        --_hours;
    }
    if (_timerEndInSeconds <= 0) {
        TimerFinished();
    }
}

}  // namespace overcoat
