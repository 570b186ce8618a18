/*
 * Plays 50 short matches in one game and compares memory and scene objects after the 10th, 30th
 * and 50th, to show what keeps growing. The three stretches run back to back, each ending in a
 * Footprint, and the rows are printed after the last.
 */
#include <fmt/core.h>

#include "bench/cold_states.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "bench/usage.h"
#include "bench/veteran_game.h"
#include "match/lifecycle/level_controller.h"
#include "paint/masks/combine_draw.h"
#include "platform/ui/pointer/picking.h"
#include "playtest/game_state.h"

namespace overcoat::bench {
namespace {

constexpr int kEarlyMatch = 10;
constexpr int kMiddleMatch = 30;
constexpr int kLateMatch = 50;

/// A short match that draws one frame of each screen, so that their textures are made.
void PlayMatch(VeteranGame& game, int match) {
    const std::string glance = "draw on\nwait 0.02\ndraw off\n";
    // Goes round the arenas without index 0. With 9 levels, match 7 gives 8 and match 8 gives 1.
    // It needs at least two levels, or the remainder would divide by zero.
    const int arena = 1 + match % (LevelController::Instance()->LevelAmount() - 1);
    game.Play(fmt::format("match {} {}\n", arena, NameOf(GunFor(match))) + glance);
    game.Play("until match 30\nautoplay on\nwait 8\nautoplay off\n" + glance);
    game.EndMatch();
    game.Play("wait 2\n" + glance);
    // The control is not on every result, so it is tapped only when found.
    if (ui::FindControl("lose-it")) {
        game.Play("tap lose-it\nwait 1");
    }
    game.Play("tap next\nuntil menu 10\n" + glance);
    game.DropTiming();
}

// The initializers take the readings, so the moment an object is created is the moment it
// describes.
struct Footprint {
    int matches = 0;
    double resident = ResidentMebibytes();
    double allocated = AllocatedMebibytes();
    double objects = playtest::ReadGameState().objects;
};

Footprint PlayMatches(VeteranGame& game, int first, int last) {
    for (int match = first; match <= last; ++match) {
        PlayMatch(game, match);
    }
    // Only the number is passed; the other members are read here, right after the last match.
    return {.matches = last};
}

// From 200 to 210 gives 5; `from` must not be zero.
double Percent(double from, double to) {
    return 100.0 * (to - from) / from;
}

}  // namespace

void MeasureGrowth() {
    VeteranGame game({.width = kWidth, .height = kHeight});
    // The result is dropped on purpose: taking it here leaves the count at the end to these
    // matches alone.
    CombineDraw::TakeDroppedWhileWaiting();
    const Footprint early = PlayMatches(game, 1, kEarlyMatch);
    const Footprint middle = PlayMatches(game, kEarlyMatch + 1, kMiddleMatch);
    const Footprint late = PlayMatches(game, kMiddleMatch + 1, kLateMatch);
    PrintRow("resident memory after 10 short matches", early.resident, "MiB");
    PrintRow("  growth to the 50th", Percent(early.resident, late.resident), "%", AtMost(5.0));
    for (const Footprint& footprint : {early, middle, late}) {
        PrintRow(fmt::format("allocated after {} matches", footprint.matches), footprint.allocated,
                 "MiB");
        PrintRow("  scene objects", footprint.objects, "");
    }
    PrintRow("peak memory over all arenas and guns", PeakMebibytes(), "MiB", AtMost(330.0));
    PrintRow("  brushes dropped while their surface waited",
             static_cast<double>(CombineDraw::TakeDroppedWhileWaiting()), "", AtMost(0));
    PrintColdStates();
}

}  // namespace overcoat::bench
