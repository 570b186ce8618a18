#pragma once

#include <optional>
#include <string>

#include "platform/core/runtime.h"
#include "playtest/options.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"
#include "weapons/weapon_type.h"

namespace overcoat::bench {

/// Four teams of three, and the slowest frames.
constexpr int kBusiestArena = 3;

/// The gun that the player carries in a match of a row, so that a row goes through all of them.
WeaponType GunFor(int match);

/// A run of the whole game for a player of so many matches that the bots carry every gun.
class VeteranGame {
public:
    /// Launches the game, and runs it to the menu's first frame.
    explicit VeteranGame(const playtest::Options& options);

    /// The frames from the loading screen's second, the first that follows a picture on the
    /// screen, to the menu's first.
    const playtest::Timing& LaunchTiming() const { return _launch; }

    /// Commands of docs/playtest.md, one a line.
    void Play(const std::string& commands) { _script->Run(commands); }
    playtest::Driver& GetDriver() { return _script->GetDriver(); }

    /// Lets the match's clock run out, and runs on to the result screen.
    void EndMatch();
    /// Drops the frame times that the driver keeps until they are asked for, 8 bytes a frame, so
    /// that a run of many matches does not count them as the game's memory.
    void DropTiming() { GetDriver().TakeTiming(); }

private:
    TemporaryFolder _dataFolder;
    Runtime _runtime;
    std::optional<playtest::Script> _script;
    playtest::Timing _launch;
};

}  // namespace overcoat::bench
