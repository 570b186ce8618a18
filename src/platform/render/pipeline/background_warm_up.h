#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/render/gpu/display.h"
#include "platform/render/pipeline/state_replay.h"

namespace overcoat {

/// Spares play the driver's compiling. A thread of its own, on a context of a driver display of its
/// own, draws a list of draw states once, so that the driver compiles them and keeps what it made
/// in its cache; the display's context then draws each state that the thread has done, a share of
/// each frame, taking from the cache what it would otherwise compile in the middle of play. Those
/// that the first screens need come first. The interface's states, which the first frames draw,
/// the display's context compiles itself at once. One thread, since the threads of one driver
/// display must not draw side by side (see `SeparateContext`).
class BackgroundWarmUp {
public:
    /// Without a context of its own, the display's context compiles all itself. On the display's
    /// thread.
    BackgroundWarmUp(const Display& display, Gpu& gpu, DrawStateList states);
    BackgroundWarmUp(const BackgroundWarmUp&) = delete;
    BackgroundWarmUp& operator=(const BackgroundWarmUp&) = delete;
    /// Waits for the thread to finish the state that it is drawing.
    ~BackgroundWarmUp();

    /// On the display's thread: draws the states that the thread is done with until `seconds`
    /// have passed, at least one if any is ready.
    void Advance(double seconds);
    /// Once the display's context has drawn every state.
    bool IsDone() const { return _nextOnDisplay == _states.size(); }
    /// Once it has drawn those that the first screens need.
    bool IsNeededDone() const { return _nextOnDisplay >= _needed; }

private:
    void Work();
    void DrawOnDisplay(std::size_t state);
    /// On the thread's context.
    void DrawAlone(std::size_t state);
    /// Whether the driver has had the time to keep what the thread compiled for the state.
    bool IsCached(std::size_t state) const;

    Gpu& _gpu;
    std::vector<DrawState> _states;
    std::size_t _needed = 0;              ///< Of `_states`, from the first.
    std::vector<MaterialPtr> _materials;  ///< Only read once the thread runs.
    /// Of each state, from when the driver's cache holds it, in ticks of the steady clock; 0 until
    /// the thread has drawn it.
    std::unique_ptr<std::atomic<std::int64_t>[]> _cachedAt;
    std::atomic<std::size_t> _nextForThread = 0;
    std::atomic<bool> _isStopping = false;
    std::size_t _nextOnDisplay = 0;
    std::optional<StateReplay> _displayReplay;
    std::unique_ptr<SeparateContext> _context;
    std::thread _thread;
};

}  // namespace overcoat
