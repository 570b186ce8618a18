#include "platform/render/pipeline/background_warm_up.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/core/log.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/material/material.h"

namespace overcoat {
namespace {

using Clock = std::chrono::steady_clock;

/// The driver writes its cache on a thread of its own, behind what the thread compiled before, so
/// a state that was just compiled may not be found there yet, and its compiling again takes a whole
/// frame and more. Waiting longer than this found no more: a state or two was compiled again as
/// often after 6 s as after 0.3 s.
constexpr Clock::duration kCacheWriting = std::chrono::milliseconds(500);
/// A thread that takes longer than this over a state compiled it, rather than reading it from the
/// cache, which leaves nothing to wait for.
constexpr Clock::duration kLongestRead = std::chrono::milliseconds(20);

std::int64_t Ticks(Clock::time_point time) {
    return time.time_since_epoch().count();
}

}  // namespace

BackgroundWarmUp::BackgroundWarmUp(const Display& display, Gpu& gpu, DrawStateList states)
    : _gpu(gpu),
      _states(std::move(states.states)),
      _cachedAt(std::make_unique<std::atomic<std::int64_t>[]>(_states.size())) {
    // The interface's program is the display's from the loading screen's first frame on, and the
    // display's context found none of its other states that a thread compiled in the cache, and
    // compiled each again, 25 to 51 ms in a frame: it compiles them itself, behind that first
    // frame.
    const auto isInterface = [](const DrawState& state) {
        return state.layout == VertexLayout::Canvas;
    };
    const auto interfaceStates =
        static_cast<std::size_t>(std::ranges::count_if(_states, isInterface));
    const auto laterInterfaceStates = static_cast<std::size_t>(std::count_if(
        _states.begin() + static_cast<std::ptrdiff_t>(std::min(states.needed, _states.size())),
        _states.end(), isInterface));
    // The interface's states move to the front, so the needed ones are the first `needed` of the
    // list and the interface's states that stood after them.
    std::stable_partition(_states.begin(), _states.end(), isInterface);
    _needed = std::min(states.needed, _states.size()) + laterInterfaceStates;
    for (const DrawState& state : _states) {
        try {
            _materials.push_back(StateReplay::MaterialFor(state));
        } catch (const std::exception& error) {
            Log::Error("A listed draw state has no material: {}", error.what());
            _materials.push_back(nullptr);
        }
    }
    _nextForThread = interfaceStates;
    if (interfaceStates > 0) {
        _displayReplay.emplace(_gpu);
        while (_nextOnDisplay < interfaceStates) {
            DrawOnDisplay(_nextOnDisplay++);
        }
    }
    _context = SeparateContext::Create(display.Bits());
    if (!_context) {
        _nextForThread = _states.size();
        // The display's context compiles all itself, at once.
        const std::int64_t now = Ticks(Clock::now());
        for (std::size_t state = 0; state < _states.size(); ++state) {
            _cachedAt[state] = now;
        }
        return;
    }
    _thread = std::thread([this] { Work(); });
}

BackgroundWarmUp::~BackgroundWarmUp() {
    _isStopping = true;
    if (_thread.joinable()) {
        _thread.join();
    }
    // The thread had a heap of its own, which would keep what compiling took, some megabytes,
    // after the thread has ended.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void BackgroundWarmUp::Advance(double seconds) {
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(seconds));
    if (!_displayReplay && !IsDone()) {
        _displayReplay.emplace(_gpu);
    }
    while (!IsDone() && IsCached(_nextOnDisplay)) {
        DrawOnDisplay(_nextOnDisplay++);
        if (Clock::now() >= end) {
            break;
        }
    }
    if (IsDone()) {
        _displayReplay.reset();
    }
}

void BackgroundWarmUp::DrawOnDisplay(std::size_t state) {
    if (!_materials[state]) {
        return;
    }
    try {
        _displayReplay->Draw(_states[state], *_materials[state]);
    } catch (const std::exception& error) {
        Log::Error("A listed draw state cannot be drawn: {}", error.what());
    }
}

bool BackgroundWarmUp::IsCached(std::size_t state) const {
    const std::int64_t cachedAt = _cachedAt[state];
    return cachedAt != 0 && Ticks(Clock::now()) >= cachedAt;
}

// Its errors show on the display's context, which draws the same states. When its context cannot
// be made current, the display's context compiles them all.
void BackgroundWarmUp::Work() {
    const bool isCurrent = _context->MakeCurrent();
    for (std::size_t index = _nextForThread++; index < _states.size() && !_isStopping;
         index = _nextForThread++) {
        const Clock::time_point start = Clock::now();
        if (isCurrent && _materials[index]) {
            DrawAlone(index);
        }
        const Clock::time_point end = Clock::now();
        _cachedAt[index] = Ticks(end - start > kLongestRead ? end + kCacheWriting : end);
    }
    SeparateContext::Release();
}

// With a program of its own: of the states that a context compiled for one program, the display's
// context found only the first in the cache, and compiled the others again, 83 to 109 ms each.
void BackgroundWarmUp::DrawAlone(std::size_t state) {
    Gpu gpu({SeparateContext::kSide, SeparateContext::kSide});
    StateReplay replay(gpu);
    try {
        replay.Draw(_states[state], *_materials[state]);
        glFinish();
    } catch (const std::exception&) {
    }
}

}  // namespace overcoat
