#include <fmt/core.h>

#include "bench/cold_states.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "bench/usage.h"
#include "bench/veteran_game.h"
#include "match/lifecycle/level_controller.h"

namespace overcoat::bench {
namespace {

constexpr int kEarlyMatch = 10;
constexpr int kLastMatch = 40;
/// Of a device that is given "Medium".
constexpr int kMediumMegabytes = 4096;

/// Draws so many seconds of whatever is on the screen.
std::string Drawn(double seconds) {
    return fmt::format("draw on\nwait {}\ndraw off\n", seconds);
}

/// A whole match, about three seconds of it drawn: the search screen, the intro, the fight, the
/// result and the menu.
void PlayMatch(VeteranGame& game, int match) {
    const int arena = 1 + match % (LevelController::Instance()->LevelAmount() - 1);
    game.Play(fmt::format("draw off\nmatch {} {}\n", arena, NameOf(GunFor(match))) + Drawn(0.5));
    game.Play("until intro 30\n" + Drawn(0.5));
    game.Play("until match 30\nautoplay on\nwait 30\n" + Drawn(1.5));
    game.Play("until result 300\n" + Drawn(0.3));
    game.Play("home 120\n" + Drawn(0.2) + "autoplay off");
    game.DropTiming();
}

void PlayMatches(VeteranGame& game, int first, int last) {
    for (int match = first; match <= last; ++match) {
        PlayMatch(game, match);
    }
}

/// What the process holds at one moment, in MiB.
struct Reading {
    double resident = ResidentMebibytes();
    double allocated = AllocatedMebibytes();
    double free = FreeHeapMebibytes();
    ResidentShares shares = ResidentShares::Now();
};

void PrintReading(int matches, const Reading& reading) {
    PrintRow(fmt::format("resident memory after {} whole matches", matches), reading.resident,
             "MiB");
    PrintRow("  allocated", reading.allocated, "MiB");
    PrintRow("  free in the allocator's heaps", reading.free, "MiB");
    PrintRow("  resident: the main heap", reading.shares.heap, "MiB");
    PrintRow("  resident: other memory of no file", reading.shares.anonymous, "MiB");
    PrintRow("  resident: mapped files", reading.shares.files, "MiB");
}

}  // namespace

void MeasureLongPlay() {
    VeteranGame game({.width = kWidth, .height = kHeight, .memoryMegabytes = kMediumMegabytes});
    PlayMatches(game, 1, kEarlyMatch);
    const Reading early;
    PlayMatches(game, kEarlyMatch + 1, kLastMatch);
    const Reading late;
    constexpr double kPercent = 100.0;
    PrintReading(kEarlyMatch, early);
    PrintReading(kLastMatch, late);
    PrintRow("  growth from the 10th to the 40th",
             kPercent * (late.resident - early.resident) / early.resident, "%", AtMost(3.0));
    PrintRow("peak memory over 40 whole matches", PeakMebibytes(), "MiB", AtMost(300.0));
    PrintColdStates();
}

}  // namespace overcoat::bench
