/*
 * Runs the game from start to end: opens the window in its stored shape, starts the services, then
 * repeats frames, at most 60 a second, until a quit is requested. A standard exception from any of
 * these steps is logged and turned into the failing exit code.
 */
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/start.h"
#include "app/window_save.h"
#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/input/input_queue.h"
#include "platform/render/graphics.h"

namespace overcoat {
namespace {

using Clock = std::chrono::steady_clock;

/// Diving and several animations count per frame, so faster displays get no more than this.
constexpr auto kShortestFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

void RunFrames(Runtime& runtime) {
    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
    while (!Runtime::IsQuitRequested()) {
        const Clock::time_point start = Clock::now();
        // The first frame gets a time near zero; later ones get the span between two starts, sleep
        // included.
        runtime.RunFrame(std::chrono::duration<float>(start - lastStart).count());
        lastStart = start;
        // Counted from the last deadline, so that oversleeping does not lower the rate.
        due = std::max(due + kShortestFrame, Clock::now());
        // With a deadline at 100 ms the next is 116.7 ms. A frame that ends at 130 ms moves it to
        // 130, so lost frames are not made up in a burst.
        std::this_thread::sleep_until(due);
    }
}

void Play() {
    Runtime runtime({.seed = std::random_device()()});
    const WindowShape shape = LoadWindowShape();
    Graphics::Open({.width = shape.width,
                    .height = shape.height,
                    .fullScreen = shape.fullScreen,
                    .title = "Overcoat"});
    KeepWindowShape();
    AudioDevice::Open();
    InputQueue::ListenToDevice();
    Device::UseSystemBrowser();
    StartGame();
    RunFrames(runtime);
    // An exception in a frame skips this, and with it a shape that has not rested yet.
    StoreWindowShapeNow();
}

}  // namespace
}  // namespace overcoat

int main() {
    try {
        overcoat::Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        overcoat::Log::Error("Overcoat cannot run: {}", error.what());
        return EXIT_FAILURE;
    }
}
