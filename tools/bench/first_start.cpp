#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/start.h"
#include "bench/apart.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"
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

/// Those that the list of what a first start draws lacks, and so are compiled as they are drawn.
int UnlistedStates() {
    const std::vector<DrawState> listed =
        ReadDrawStates(Content::ReadText(kDrawStatesFile), kDrawStatesFile);
    return static_cast<int>(std::ranges::count_if(
        Graphics::Device()->DrawnStates(),
        [&](const DrawState& state) { return std::ranges::find(listed, state) == listed.end(); }));
}

/// A first start on a new data folder, at 1280x720 on "Medium", with the shader cache that
/// `MESA_SHADER_CACHE_DIR` names; the agreement is shown and tapped as a player would.
void PlayFirstStart(std::string_view title) {
    const TemporaryFolder dataFolder;
    Runtime runtime({.dataFolder = dataFolder.Path()});
    playtest::Options{.width = kWidth, .height = kHeight}.Launch();
    playtest::Script script(runtime, [](const std::string&) {});
    script.GetDriver().TakeTiming();  // The first frame, which follows nothing on the screen.
    for (const Step& step : kSteps) {
        script.Run(std::string(step.commands));
        const std::string name = &step == kSteps.data() ? fmt::format("{}: {}", title, step.name)
                                                        : fmt::format("  {}", step.name);
        PrintRow(name, script.GetDriver().TakeTiming().longest, "ms", AtMost(kLongestFrame));
    }
    PrintRow("  states drawn in that the game did not compile ahead", UnlistedStates(), "",
             AtMost(0));
}

}  // namespace

void MeasureFirstStart() {
    const TemporaryFolder cache;
    setenv("MESA_SHADER_CACHE_DIR", cache.Path().c_str(), 1);
    // Longest frames of each step, in milliseconds. Each start has a process of its own, since the
    // driver reads its shader cache once.
    const auto play = [](std::string_view title) {
        return RunApart("first", [title] { PlayFirstStart(title); });
    };
    const bool isEmptyDone = play("first start, empty shader cache");
    if (!isEmptyDone || !play("again, shader cache filled")) {
        throw std::runtime_error("a first start failed");
    }
}

}  // namespace overcoat::bench
