/*
 * Keeps one deadline for two kinds of call, a plain one and one with a bool. `Arm` sets the
 * deadline, and `OnFrame` runs what is stored once game time reaches it.
 */
#include "foundation/time/method_timer.h"

#include <utility>

#include "platform/core/time.h"

namespace overcoat {

void MethodTimer::InvokeFunction(Action invokeFunction, float time) {
    // The pending call and its deadline stay as they were.
    if (_isTimerEnable) {
        invokeFunction();
        return;
    }
    _invokeFunction = std::move(invokeFunction);
    Arm(time);
}

void MethodTimer::InvokeFunction(std::function<void(bool)> invokeFunction, float time,
                                 bool trueFalse) {
    RunPlainCall();
    _invokeFunctionBool = std::move(invokeFunction);
    _bool = trueFalse;
    Arm(time);
}

void MethodTimer::OnFrame() {
    if (!_isTimerEnable || Time::Now() < _invokeTime) {
        return;
    }
    _isTimerEnable = false;
    // Taken first, so that a call which asks for the next one does not lose or hasten it.
    const auto callWithBool = std::exchange(_invokeFunctionBool, {});
    const bool argument = _bool;
    RunPlainCall();
    if (callWithBool) {
        callWithBool(argument);
    }
}

void MethodTimer::Arm(float time) {
    _invokeTime = Time::Now() + time;
    _isTimerEnable = true;
}

void MethodTimer::RunPlainCall() {
    // The slot is emptied before the call runs, so a new call stored meanwhile is not wiped.
    if (const Action call = std::exchange(_invokeFunction, {})) {
        call();
    }
}

}  // namespace overcoat
