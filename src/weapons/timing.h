#pragma once

#include <algorithm>

#include "platform/core/time.h"
#include "platform/math/scalar.h"

namespace overcoat {

/// Adds this frame's seconds to `time`, up to `limit`, and says whether it has got there.
inline bool CountUpTo(float& time, float limit) {
    time = std::min(time + Time::Delta(), limit);
    return time == limit;
}

/// Moves `progress` on by this frame's share of `duration` seconds, and says whether it has reached
/// 1. Without a duration it gets there at once.
inline bool AdvanceProgress(float& progress, float duration) {
    progress = duration > 0.0F ? std::min(progress + Time::Delta() / duration, 1.0F) : 1.0F;
    return progress == 1.0F;
}

/// The phase of a sine that goes round and round: a gun's rattle.
class Oscillator {
public:
    void Restart() { _phase = 0.0F; }

    /// Moves on by one frame at `speed` radians a second, and returns the sine.
    float Step(float speed) {
        constexpr float kCycle = 2.0F * kPi;
        _phase = std::min(_phase + Time::Delta() * speed, kCycle);
        const float sine = std::sin(_phase);
        if (_phase == kCycle) {
            Restart();
        }
        return sine;
    }

    /// The same as a kick in 0..1, twice a cycle.
    float Kick(float speed) { return std::abs(Step(speed)); }

private:
    float _phase = 0.0F;
};

}  // namespace overcoat
