#pragma once

#include "characters/swimming/swimmer.h"

namespace overcoat {

/// A bot's swim, which is silent and leaves the moving to its agent.
class BotSwimmer final : public Swimmer {
public:
    bool CanSwim() const { return IsOnOwnPaint(); }
    void StartSwim() { BeginSwim(); }
    void StopSwim() { EndSwim(); }

    /// One frame of the wake.
    void Swim() {
        if (IsSwim()) {
            CountSwimTime();
            DrawWaves();
            Splash();
        }
    }
};

}  // namespace overcoat
