/*
 * Answers questions about time from the run's `FrameClock`, which `RunFrame` advances through
 * `BeginFrame`.
 */
#include "platform/core/time.h"

#include <algorithm>

#include "platform/core/runtime.h"

namespace overcoat {
namespace {

/// A longer stall is dropped, not replayed. Seconds.
constexpr float kLongestFrame = 0.1F;

FrameClock& Clock() {
    return Runtime::Service<FrameClock>();
}

}  // namespace

float Time::Delta() {
    return Clock().inPhysicsStep ? kPhysicsStep : Clock().delta;
}

float Time::UnscaledDelta() {
    return Clock().unscaledDelta;
}

float Time::Now() {
    return static_cast<float>(Clock().now);
}

float Time::UnscaledNow() {
    return static_cast<float>(Clock().unscaledNow);
}

std::int64_t Time::Frame() {
    return Clock().frame;
}

float Time::Scale() {
    return Clock().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so game time cannot run backwards.
    Clock().scale = std::max(scale, 0.0F);
}

void FrameClock::BeginFrame(float seconds) {
    // A stall of 0.5 s counts as 0.1 s; at scale 2 it adds 0.2 s to game time and to the physics
    // backlog.
    unscaledDelta = std::clamp(seconds, 0.0F, kLongestFrame);
    delta = unscaledDelta * scale;
    now += delta;
    unscaledNow += unscaledDelta;
    physicsBacklog += delta;
    ++frame;
}

}  // namespace overcoat
