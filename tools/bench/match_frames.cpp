#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>

#include "bench/cold_states.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "bench/usage.h"
#include "bench/veteran_game.h"
#include "paint/masks/combine_draw.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"

namespace overcoat::bench {
namespace {

struct Quality {
    std::string_view name;
    int memoryMegabytes = 0;   ///< Of a device that is given this quality.
    double medianFrame = 0.0;  ///< Of a match, in milliseconds.
    double screenFrame = 0.0;  ///< Of the menu and the result screen.
};

/// What the frames of a stretch of play took.
struct Stretch {
    playtest::Timing timing;
    DrawStats drawn;
    ProcessorTime perFrame;
};

/// What `play` does to the game, played and timed.
Stretch Measure(VeteranGame& game, const std::function<void()>& play) {
    game.GetDriver().TakeTiming();
    Graphics::Device()->TakeStats();
    const ProcessorTime start = ProcessorTime::Now();
    play();
    const ProcessorTime end = ProcessorTime::Now();
    const playtest::Timing timing = game.GetDriver().TakeTiming();
    return {timing,
            Graphics::Device()->TakeStats(),
            {(end.mainThread - start.mainThread) / timing.frames,
             (end.allThreads - start.allThreads) / timing.frames}};
}

Stretch Measure(VeteranGame& game, const std::string& commands) {
    return Measure(game, [&] { game.Play(commands); });
}

void PrintFight(const Quality& quality, const Stretch& fight) {
    const playtest::Timing& timing = fight.timing;
    PrintRow(fmt::format("{}: match frame, median", quality.name), timing.p50, "ms",
             AtMost(quality.medianFrame));
    PrintRow("  99th percentile", timing.p99, "ms", AtMost(2.0 * timing.p50));
    PrintRow("  longest", timing.longest, "ms");
    PrintRow("  processor time, main thread", fight.perFrame.mainThread, "ms");
    PrintRow("  processor time, all threads", fight.perFrame.allThreads, "ms");
    PrintRow("  draws", static_cast<double>(fight.drawn.draws) / timing.frames, "");
    PrintRow("  triangles", fight.drawn.triangles / 1000.0 / timing.frames, "k");
}

/// The screens from the launch to the menu, and from the battle button back to it, each drawn
/// throughout.
struct ScreenChanges {
    playtest::Timing launch;
    Stretch firstMenu;  ///< The menu's first seconds after the launch.
    Stretch battle;     ///< The press with its frame, and the frames right after it.
    Stretch search;
    Stretch intro;
    Stretch opening;  ///< The first seconds of play.
    Stretch result;   ///< From the end of the clock to the result screen.
    Stretch menu;     ///< From the result screen back to the menu.
};

/// A press on a control runs outside the driver's frames, so it is timed with the frame after it
/// as one frame, as a player would see it. Then the next few frames.
Stretch MeasurePress(VeteranGame& game, const std::string& press) {
    const Stopwatch pressed;
    Stretch stretch = Measure(game, press + "\nwait 0.01");
    stretch.timing.longest = pressed.Milliseconds();
    const Stretch after = Measure(game, "wait 0.1");
    stretch.timing.longest = std::max(stretch.timing.longest, after.timing.longest);
    return stretch;
}

void PrintChanges(const Quality& quality, const ScreenChanges& changes) {
    PrintRow(fmt::format("{}: longest frame, loading screen to the menu", quality.name),
             changes.launch.longest, "ms", AtMost(kLongestFrame));
    const std::array<std::pair<std::string_view, const Stretch*>, 7> rows{{
        {"the menu's first seconds", &changes.firstMenu},
        {"battle button", &changes.battle},
        {"search screen", &changes.search},
        {"intro flight", &changes.intro},
        {"first seconds of play", &changes.opening},
        {"to the result screen", &changes.result},
        {"back to the menu", &changes.menu},
    }};
    for (const auto& [name, stretch] : rows) {
        PrintRow(fmt::format("  {}", name), stretch->timing.longest, "ms", AtMost(kLongestFrame));
        if (stretch == &changes.battle) {
            PrintRow("  processor time of the press and its frame, main thread",
                     changes.battle.perFrame.mainThread, "ms");
        }
    }
}

void MeasureFrames(const Quality& quality) {
    VeteranGame game(
        {.width = kWidth, .height = kHeight, .memoryMegabytes = quality.memoryMegabytes});
    ScreenChanges changes{.launch = game.LaunchTiming()};
    // Its first seconds, then more of its frames.
    changes.firstMenu = Measure(game, "wait 1.5");
    const Stretch menu = Measure(game, "wait 1.5");
    CombineDraw::TakeDroppedWhileWaiting();
    changes.battle = MeasurePress(game, fmt::format("match {}", kBusiestArena));
    changes.search = Measure(game, "until intro 30");
    changes.intro = Measure(game, "until match 30");
    changes.opening = Measure(game, "autoplay on\nwait 4");
    game.Play("draw off\nwait 15\ndraw on");
    const Stretch fight = Measure(game, "wait 12");
    game.Play("autoplay off");
    changes.result = Measure(game, [&] { game.EndMatch(); });
    const auto dropped = static_cast<double>(CombineDraw::TakeDroppedWhileWaiting());
    const Stretch result = Measure(game, "wait 2");
    changes.menu = Measure(game, "home 60\nwait 1");

    PrintFight(quality, fight);
    PrintRow("  brushes dropped while their surface waited", dropped, "", AtMost(0));
    PrintRow("  shaders compiled during play",
             changes.opening.drawn.programsCompiled + fight.drawn.programsCompiled, "", AtMost(0));
    PrintRow(fmt::format("{}: menu frame, median", quality.name), menu.timing.p50, "ms",
             AtMost(quality.screenFrame));
    PrintRow(fmt::format("{}: result frame, median", quality.name), result.timing.p50, "ms",
             AtMost(quality.screenFrame));
    PrintChanges(quality, changes);
    PrintRow(fmt::format("{}: peak memory", quality.name), PeakMebibytes(), "MiB", AtMost(330.0));
    PrintColdStates();
}

}  // namespace

void MeasureLowFrames() {
    MeasureFrames(
        {.name = "Low", .memoryMegabytes = 2048, .medianFrame = 12.5, .screenFrame = 16.7});
}

void MeasureMediumFrames() {
    MeasureFrames(
        {.name = "Medium", .memoryMegabytes = 4096, .medianFrame = 20.0, .screenFrame = 28.0});
}

}  // namespace overcoat::bench
