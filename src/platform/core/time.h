#pragma once

#include <cstdint>

namespace overcoat {

/// The run's clocks, in seconds. "Game" time follows the time scale and "unscaled" time does not.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02F;

    /// The game time that this frame covers; inside a physics step, `kPhysicsStep`.
    static float Delta();
    static float UnscaledDelta();
    /// Game time since the run began.
    static float Now();
    static float UnscaledNow();
    /// The number of frames begun so far.
    static std::int64_t Frame();

    static float Scale();
    /// Takes effect at the next frame. At 0, frames run with a zero step and physics rests.
    static void SetScale(float scale);
};

/// The state behind `Time`, advanced by the frame loop.
struct FrameClock {
    float scale = 1.0F;
    float delta = 0.0F;
    float unscaledDelta = 0.0F;
    double now = 0.0;
    double unscaledNow = 0.0;
    double physicsBacklog = 0.0;  ///< Game time that no physics step has covered yet.
    std::int64_t frame = 0;
    bool inPhysicsStep = false;

    void BeginFrame(float seconds);
};

}  // namespace overcoat
