#include <fmt/core.h>

#include "bench/measurements.h"
#include "bench/table.h"
#include "bench/veteran_game.h"

namespace overcoat::bench {
namespace {

/// Simulated seconds for each second of wall time.
double SpeedOf(VeteranGame& game, const std::string& commands) {
    game.Play(fmt::format("match {}\nuntil match 30\nautoplay on", kBusiestArena));
    game.GetDriver().TakeTiming();
    game.Play(commands);
    const playtest::Timing timing = game.GetDriver().TakeTiming();
    return timing.frames * playtest::Driver::kFrameSeconds / timing.seconds;
}

}  // namespace

void MeasureSimulation() {
    VeteranGame game({.render = false});
    PrintRow("no drawing, all guns: speed", SpeedOf(game, "until result 300"), "x", AtLeast(40.0));
}

}  // namespace overcoat::bench
