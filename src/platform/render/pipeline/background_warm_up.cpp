#include "platform/render/pipeline/background_warm_up.h"

#include <chrono>
#include <exception>

#include "platform/core/log.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/material/material.h"

namespace overcoat {

BackgroundWarmUp::BackgroundWarmUp(Display& display, Gpu& gpu, std::vector<DrawState> states,
                                   int threads)
    : _gpu(gpu),
      _states(std::move(states)),
      _drawnByThread(std::make_unique<std::atomic<bool>[]>(_states.size())) {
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
        for (std::size_t state = 0; state < _states.size(); ++state) {
            _drawnByThread[state] = true;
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
}

void BackgroundWarmUp::Advance(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    if (!_displayReplay && !IsDone()) {
        _displayReplay.emplace(_gpu);
    }
    while (!IsDone() && _drawnByThread[_nextOnDisplay]) {
        const std::size_t index = _nextOnDisplay++;
        if (_materials[index]) {
            try {
                _displayReplay->Draw(_states[index], *_materials[index]);
            } catch (const std::exception& error) {
                Log::Error("A listed draw state cannot be drawn: {}", error.what());
            }
        }
        if (std::chrono::steady_clock::now() >= end) {
            break;
        }
    }
    if (IsDone()) {
        _displayReplay.reset();
    }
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
            _drawnByThread[index] = true;
        }
    }
    if (isCurrent) {
        SharedContext::Release();
    }
}

}  // namespace overcoat
