#include <algorithm>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "bench/cold_states.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "bench/usage.h"
#include "platform/core/runtime.h"
#include "platform/storage/key_value_store.h"
#include "playtest/driver.h"
#include "playtest/game_state.h"
#include "playtest/options.h"
#include "playtest/temporary_folder.h"

namespace overcoat::bench {

void MeasureLaunch() {
    const Stopwatch launch;
    const TemporaryFolder dataFolder;
    Runtime runtime({.dataFolder = dataFolder.Path()});
    // The agreement waits for the player, so this is a first start of one who agreed before.
    KeyValueStore::SetInt("Permissions", 1);
    playtest::Options{.width = kWidth, .height = kHeight}.Launch();
    // The loading screen waits for a time, so here the frames follow the real clock.
    constexpr std::chrono::duration<float> kFrame(playtest::Driver::kFrameSeconds);
    auto lastStart = std::chrono::steady_clock::now();
    // Of the frames after the first, which follows nothing on the screen, to the end of the
    // tutorial's first seconds, which finish what the switch began. Milliseconds.
    std::vector<double> frames;
    constexpr int kFramesAfterTheLoader = 90;
    std::optional<double> launched;
    int framesAfter = 0;
    while (framesAfter < kFramesAfterTheLoader) {
        const auto start = std::chrono::steady_clock::now();
        runtime.RunFrame(std::chrono::duration<float>(start - lastStart).count());
        lastStart = start;
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (launched) {
            ++framesAfter;
        } else if (playtest::CurrentScreen() != playtest::GameScreen::Loader) {
            launched = launch.Milliseconds();
        }
        std::this_thread::sleep_until(start + kFrame);
    }
    const double longestFrame = *std::max_element(std::next(frames.begin()), frames.end());
    PrintRow("launch to the tutorial's first frame", *launched, "ms", AtMost(2400.0));
    PrintRow("  longest frame, loading screen to the tutorial", longestFrame, "ms",
             AtMost(kLongestFrame));
    PrintColdStates();
}

}  // namespace overcoat::bench
