#pragma once

#include <functional>

#include "foundation/objects/singleton.h"

namespace overcoat {

/// One pending delayed call on game time. The player's respawn and the end of the match share it,
/// so that no respawn can come after the end.
class MethodTimer : public SingletonMono<MethodTimer> {
public:
    static Ref<MethodTimer> Timer() { return GetInstance(); }

    /// Calls after `time` seconds, or at once when another call is pending.
    void InvokeFunction(Action invokeFunction, float time);
    /// Calls with `trueFalse` after `time` seconds. A pending plain call runs at once, and a
    /// pending call of this kind is dropped.
    void InvokeFunction(std::function<void(bool)> invokeFunction, float time, bool trueFalse);

private:
    void OnFrame() override;
    void Arm(float time);
    void RunPlainCall();

    Action _invokeFunction;
    std::function<void(bool)> _invokeFunctionBool;
    bool _bool = false;
    bool _isTimerEnable = false;
    float _invokeTime = 0.0F;
};

}  // namespace overcoat
