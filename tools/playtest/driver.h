#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/math/vector.h"

namespace overcoat {
class Runtime;
}

namespace overcoat::playtest {

/// Wall time of the frames since it was last asked for.
struct Timing {
    int frames = 0;
    double seconds = 0.0;
    double p50 = 0.0;  ///< Milliseconds.
    double p99 = 0.0;
    double longest = 0.0;
};

/// Runs frames on a virtual clock, and lends the script a finger. A fault throws.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0F / 60.0F;

    explicit Driver(Runtime& runtime) : _runtime(runtime) {}

    /// Raised before each frame, for whatever steers the controls.
    Event<> beforeFrame;

    /// Does nothing once the game has quit.
    void RunFrame();
    void RunFor(float seconds);
    /// Whether `done` came to hold within `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    // Pixels count from the bottom left.

    void Tap(Vec2 pixel);
    /// Waits a moment for a control that is switched off. Throws when no tap would reach it.
    void Tap(std::string_view control);
    void Drag(Vec2 from, Vec2 to);

    Timing TakeTiming();

private:
    Runtime& _runtime;
    std::vector<double> _frameSeconds;
};

}  // namespace overcoat::playtest
