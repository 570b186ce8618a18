#include <fmt/core.h>

#include "bench/measurements.h"
#include "bench/table.h"
#include "bench/usage.h"
#include "bench/veteran_game.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"

namespace overcoat::bench {
namespace {

struct Quality {
    std::string_view name;
    int memoryMegabytes = 0;  ///< Of a device that is given this quality.
    double medianFrame = 0.0;
};

/// What the frames of a stretch of play took.
struct Stretch {
    playtest::Timing timing;
    DrawStats drawn;
    ProcessorTime perFrame;
};

Stretch Measure(VeteranGame& game, const std::string& commands) {
    game.GetDriver().TakeTiming();
    Graphics::Device()->TakeStats();
    const ProcessorTime start = ProcessorTime::Now();
    game.Play(commands);
    const ProcessorTime end = ProcessorTime::Now();
    const playtest::Timing timing = game.GetDriver().TakeTiming();
    return {timing,
            Graphics::Device()->TakeStats(),
            {(end.mainThread - start.mainThread) / timing.frames,
             (end.allThreads - start.allThreads) / timing.frames}};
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

void MeasureFrames(const Quality& quality) {
    VeteranGame game(
        {.width = kWidth, .height = kHeight, .memoryMegabytes = quality.memoryMegabytes});
    const Stretch menu = Measure(game, "wait 1.5");
    const Stopwatch setUp;
    game.Play(fmt::format("match {}\nwait 0.02", kBusiestArena));
    const double setUpTime = setUp.Milliseconds();
    game.Play("draw off\nuntil intro 30\ndraw on\nwait 0.1\ndraw off\nuntil match 30\ndraw on");
    const Stretch opening = Measure(game, "autoplay on\nwait 4");
    game.Play("draw off\nwait 15\ndraw on");
    const Stretch fight = Measure(game, "wait 12");
    game.Play("autoplay off\ndraw off");
    game.EndMatch();
    const Stretch result = Measure(game, "draw on\nwait 2");

    PrintFight(quality, fight);
    PrintRow("  longest among the first shots", opening.timing.longest, "ms");
    PrintRow("  shaders compiled during play",
             opening.drawn.programsCompiled + fight.drawn.programsCompiled, "", AtMost(0));
    PrintRow(fmt::format("{}: menu frame, median", quality.name), menu.timing.p50, "ms",
             AtMost(quality.medianFrame));
    PrintRow(fmt::format("{}: result frame, median", quality.name), result.timing.p50, "ms",
             AtMost(quality.medianFrame));
    PrintRow(fmt::format("{}: battle button to search screen", quality.name), setUpTime, "ms");
    PrintRow(fmt::format("{}: peak memory", quality.name), PeakMebibytes(), "MiB", AtMost(330.0));
}

}  // namespace

void MeasureLowFrames() {
    MeasureFrames({.name = "Low", .memoryMegabytes = 2048, .medianFrame = 16.7});
}

void MeasureMediumFrames() {
    MeasureFrames({.name = "Medium", .memoryMegabytes = 4096, .medianFrame = 28.0});
}

}  // namespace overcoat::bench
