/*
 * Advances the game by fixed steps and turns a script's gestures into finger events, with frames
 * run in between so that the game can respond to each. Waits, taps and drags all go through
 * RunFrame, which records wall times and turns new faults into exceptions. TakeTiming sums up
 * those times and starts a new collection.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/input/input_queue.h"
#include "platform/ui/pointer/picking.h"

namespace overcoat::playtest {
namespace {

constexpr FingerId kFinger{FingerSource::Touchscreen, 0};
constexpr int kDragFrames = 12;
/// The menu's buttons are off for up to a second after it appears. Seconds.
constexpr float kPatience = 1.1F;

// False both when no control has the name and when at least one of that name is usable, so waiting
// on it ends at once for a hidden control.
bool IsShownButOff(std::string_view name) {
    std::vector<ui::ReachableControl> controls = ui::ReachableControls();
    std::erase_if(controls, [name](const auto& control) { return control.name != name; });
    return !controls.empty() && std::ranges::none_of(controls, &ui::ReachableControl::usable);
}

}  // namespace

void Driver::RunFrame() {
    if (Runtime::IsQuitRequested()) {
        return;
    }
    // Counted before the event is raised, so a fault in whatever steers the controls throws as
    // well.
    const int faults = Log::FaultCount();
    beforeFrame();
    // The frames that a hold keeps the game from are timed but not counted, so that a script plays
    // alike however long it is held.
    bool hasRun = false;
    while (!hasRun) {
        const auto start = std::chrono::steady_clock::now();
        hasRun = _runtime.RunFrame(kFrameSeconds);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        _frameSeconds.push_back(spent.count());
    }
    if (Log::FaultCount() != faults) {
        throw std::runtime_error(Log::LastFault());
    }
}

void Driver::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame, so one that already holds costs none. The limit
    // is game time: 1.1 seconds are 66 frames, however long they take to run.
    for (int left = RoundToInt(seconds / kFrameSeconds); left > 0 && !done(); --left) {
        RunFrame();
    }
    return done();
}

void Driver::Tap(Vec2 pixel) {
    InputQueue::FingerDown(kFinger, pixel);
    // Without a frame between them, press and release would both reach the game in the same frame.
    RunFrame();
    InputQueue::FingerUp(kFinger);
    RunFrame();
}

void Driver::Tap(std::string_view control) {
    // The result is ignored on purpose: the lookup below decides whether a tap can land.
    RunUntil([control] { return !IsShownButOff(control); }, kPatience);
    const auto pixel = ui::FindControl(control);
    if (!pixel) {
        throw std::runtime_error(fmt::format("\"{}\" is hidden or covered", control));
    }
    Tap(*pixel);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    InputQueue::FingerDown(kFinger, from);
    RunFrame();
    for (int step = 1; step <= kDragFrames; ++step) {
        // Moves in twelfths, so the last step lands exactly on `to`. With the press and the
        // release, a drag takes 14 frames.
        InputQueue::FingerMove(kFinger, Lerp(from, to, static_cast<float>(step) / kDragFrames));
        RunFrame();
    }
    InputQueue::FingerUp(kFinger);
    RunFrame();
}

Timing Driver::TakeTiming() {
    std::vector<double> times = std::exchange(_frameSeconds, {});
    if (times.empty()) {
        return {};
    }
    std::ranges::sort(times);
    constexpr double kMilliseconds = 1000.0;
    const auto percentile = [&](std::size_t percent) {
        // An index into the sorted times: of 200 frames, p50 reads entry 100 and p99 entry 198. A
        // percent below 100 keeps it inside the list.
        return times[times.size() * percent / 100] * kMilliseconds;
    };
    return {static_cast<int>(times.size()), std::accumulate(times.begin(), times.end(), 0.0),
            percentile(50), percentile(99), times.back() * kMilliseconds};
}

}  // namespace overcoat::playtest
