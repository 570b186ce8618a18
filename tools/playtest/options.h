#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/date_time.h"

namespace overcoat::playtest {

/// The device that a scripted run pretends to be, and what it plays.
struct Options {
    static const char* const kUsage;

    std::string dataFolder;  ///< Empty for a fresh temporary one.
    std::uint64_t seed = 1;
    int width = 1300;
    int height = 600;
    int memoryMegabytes = 4096;
    DateTime date{2030, 1, 1, 12, 0, 0};
    std::string servicesFile;
    bool render = true;
    /// Where the states that the run drew in are written at its end, a line each.
    std::string drawStatesFile;
    /// Whether the run fails when it drew in a state that the game's list lacks.
    bool checksDrawStates = false;
    std::string script;  ///< Empty for standard input.

    /// Throws `std::invalid_argument`.
    static Options Parse(const std::vector<std::string>& arguments);

    /// Sets the current run's device up, and starts the game on it.
    void Launch() const;
};

}  // namespace overcoat::playtest
