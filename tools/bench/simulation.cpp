/*
 * Measures how fast matches on the busiest arena run with nothing drawn. SpeedOf starts a match
 * under autoplay, throws away the timing of the way there, plays the given commands and compares
 * the simulated time with the wall time they took.
 */
#include <fmt/core.h>

#include "bench/cold_states.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "bench/veteran_game.h"
#include "platform/scene/scene.h"
#include "weapons/cards/weapon_manager.h"
#include "weapons/pistol/pistol.h"

namespace overcoat::bench {
namespace {

/// Simulated seconds for each second of wall time.
double SpeedOf(VeteranGame& game, const std::string& commands) {
    game.Play(fmt::format("match {}\nuntil match 30\nautoplay on", kBusiestArena));
    game.GetDriver().TakeTiming();
    game.Play(commands);
    const playtest::Timing timing = game.GetDriver().TakeTiming();
    // 60 simulated seconds that take 2 seconds of wall time give 30, which just reaches the target
    // of the pouring run.
    return timing.frames * playtest::Driver::kFrameSeconds / timing.seconds;
}

/// Keeps the trigger of every pistol down, whatever its carrier has in mind.
void PourAll(const std::vector<Pistol*>& pistols) {
    // Called before each frame, so a pistol that has stopped shooting starts again with the next
    // one.
    for (Pistol* pistol : pistols) {
        if (pistol->IsActivated() && !pistol->IsShooting()) {
            pistol->StartShoot();
        }
    }
}

}  // namespace

void MeasurePouring() {
    VeteranGame game({.render = false});
    WeaponManager::Debug().useBotDebugWeapon = true;
    game.GetDriver().beforeFrame.Add([pistols = Scene::FindAll<Pistol>()] { PourAll(pistols); });
    PrintRow("no drawing, all pouring: speed", SpeedOf(game, "wait 60"), "x", AtLeast(30.0));
    PrintColdStates();
}

void MeasureSimulation() {
    VeteranGame game({.render = false});
    PrintRow("no drawing, all guns: speed", SpeedOf(game, "until result 300"), "x", AtLeast(40.0));
    PrintColdStates();
}

}  // namespace overcoat::bench
