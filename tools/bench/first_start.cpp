#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/apart.h"
#include "bench/cold_states.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "platform/core/runtime.h"
#include "playtest/options.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"

namespace overcoat::bench {
namespace {

/// A stretch of a new player's first start, played with the commands of docs/playtest.md.
struct Step {
    std::string_view name;
    std::string_view commands;
};

/// From the loading screen's second frame, the first that follows a picture on the screen, to the
/// first second of the second match's result, everything drawn.
constexpr std::array kSteps{
    Step{"the agreement shown", "wait 1"},
    Step{"tap agree to the tutorial", "tap agree\nuntil tutorial 10"},
    Step{"the tutorial's first second", "wait 1"},
    Step{"the tutorial played to its result", "autoplay on\nuntil result 300"},
    Step{"the result's first second", "wait 1"},
    // The tutorial's result leads into the first match, and its result to the menu.
    Step{"the first match, on to the menu", "home 300"},
    Step{"the battle button to the search screen", "tap battle\nuntil search 10"},
    Step{"the search screen to the second match", "until match 60"},
    Step{"the second match to its result", "autoplay on\nuntil result 300\nwait 1"},
};

/// A first start on a new data folder, at 1280x720 on a device of `memoryMegabytes`, with the
/// shader cache that `MESA_SHADER_CACHE_DIR` names; the agreement is shown and tapped as a player
/// would.
void PlayFirstStart(std::string_view title, int memoryMegabytes) {
    const TemporaryFolder dataFolder;
    Runtime runtime({.dataFolder = dataFolder.Path()});
    playtest::Options{.width = kWidth, .height = kHeight, .memoryMegabytes = memoryMegabytes}
        .Launch();
    playtest::Script script(runtime, [](const std::string&) {});
    script.GetDriver().TakeTiming();  // The first frame, which follows nothing on the screen.
    for (const Step& step : kSteps) {
        script.Run(std::string(step.commands));
        const std::string name = &step == kSteps.data() ? fmt::format("{}: {}", title, step.name)
                                                        : fmt::format("  {}", step.name);
        PrintRow(name, script.GetDriver().TakeTiming().longest, "ms", AtMost(kLongestFrame));
    }
    PrintColdStates();
}

/// Of a device that is given the quality.
struct FirstStartDevice {
    std::string_view quality;
    int memoryMegabytes = 0;
};

constexpr std::array kDevices{FirstStartDevice{"Low", 2048}, FirstStartDevice{"Medium", 4096}};

}  // namespace

void MeasureFirstStart() {
    // Longest frames of each step, in milliseconds. Each start has a process of its own, since the
    // driver reads its shader cache once; each quality has a cache of its own, empty at first.
    for (const FirstStartDevice& device : kDevices) {
        const TemporaryFolder cache;
        setenv("MESA_SHADER_CACHE_DIR", cache.Path().c_str(), 1);
        const auto play = [&device](std::string_view cacheState) {
            const std::string title =
                fmt::format("first start, {}, {}", device.quality, cacheState);
            return RunApart("first", [&] { PlayFirstStart(title, device.memoryMegabytes); });
        };
        if (!play("empty shader cache") || !play("shader cache filled")) {
            throw std::runtime_error("a first start failed");
        }
    }
}

}  // namespace overcoat::bench
