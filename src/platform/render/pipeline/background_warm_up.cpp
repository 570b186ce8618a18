#include "platform/render/pipeline/background_warm_up.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <exception>

#include "platform/core/log.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/material/material.h"

namespace overcoat {
namespace {

using Clock = std::chrono::steady_clock;

/// The driver writes its cache on a thread of its own, behind what the threads compiled before, so
/// a state that was just compiled may not be found there yet, and its compiling again takes a whole
/// frame and more: a quarter of a second after it was compiled, some were still missing.
constexpr Clock::duration kCacheWriting = std::chrono::milliseconds(1500);

std::int64_t Ticks(Clock::time_point time) {
    return time.time_since_epoch().count();
}

}  // namespace

BackgroundWarmUp::BackgroundWarmUp(Display& display, Gpu& gpu, std::vector<DrawState> states,
                                   int threads)
    : _gpu(gpu),
      _states(std::move(states)),
      _drawnByThreadAt(std::make_unique<std::atomic<std::int64_t>[]>(_states.size())) {
    for (const DrawState& state : _states) {
        try {
            _materials.push_back(StateReplay::MaterialFor(state));
        } catch (const std::exception& error) {
            Log::Error("A listed draw state has no material: {}", error.what());
            _materials.push_back(nullptr);
        }
    }
    for (int thread = 0; thread < threads; ++thread) {
        if (std::unique_ptr<SharedContext> context = display.ShareContext()) {
            _contexts.push_back(std::move(context));
        }
    }
    if (_contexts.empty()) {
        _nextForThreads = _states.size();
        // The display's context compiles all itself, at once.
        const std::int64_t longAgo = Ticks(Clock::now() - kCacheWriting);
        for (std::size_t state = 0; state < _states.size(); ++state) {
            _drawnByThreadAt[state] = longAgo;
        }
    }
    for (const std::unique_ptr<SharedContext>& context : _contexts) {
        _threads.emplace_back([this, &context = *context] { Work(context); });
    }
}

BackgroundWarmUp::~BackgroundWarmUp() {
    _isStopping = true;
    for (std::thread& thread : _threads) {
        thread.join();
    }
    // Each thread had a heap of its own, which would keep what compiling took, some megabytes,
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
        const std::size_t index = _nextOnDisplay++;
        if (_materials[index]) {
            try {
                _displayReplay->Draw(_states[index], *_materials[index]);
            } catch (const std::exception& error) {
                Log::Error("A listed draw state cannot be drawn: {}", error.what());
            }
        }
        if (Clock::now() >= end) {
            break;
        }
    }
    if (IsDone()) {
        _displayReplay.reset();
    }
}

bool BackgroundWarmUp::IsCached(std::size_t state) const {
    const std::int64_t drawnAt = _drawnByThreadAt[state];
    return drawnAt != 0 && Ticks(Clock::now()) - drawnAt >= kCacheWriting.count();
}

// Its errors show on the display's context, which draws the same states. A thread whose context
// cannot be made current hands its share to the display's context.
void BackgroundWarmUp::Work(SharedContext& context) {
    const bool isCurrent = context.MakeCurrent();
    {
        std::optional<Gpu> gpu;
        std::optional<StateReplay> replay;
        if (isCurrent) {
            replay.emplace(gpu.emplace());
        }
        for (std::size_t index = _nextForThreads++; index < _states.size() && !_isStopping;
             index = _nextForThreads++) {
            if (replay && _materials[index]) {
                try {
                    replay->Draw(_states[index], *_materials[index]);
                    glFinish();
                } catch (const std::exception&) {
                }
            }
            _drawnByThreadAt[index] = Ticks(Clock::now());
        }
    }
    if (isCurrent) {
        SharedContext::Release();
    }
}

}  // namespace overcoat
