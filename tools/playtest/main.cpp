// The scripted player: see docs/playtest.md.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/start.h"
#include "platform/core/runtime.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"
#include "playtest/crash_report.h"
#include "playtest/options.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"

namespace overcoat::playtest {
namespace {

// Differs from EXIT_FAILURE, so a caller can tell a wrong command line from a run that failed.
constexpr int kBadUsage = 2;

const Gpu& DrawingDevice() {
    const Gpu* gpu = Graphics::Device();
    if (gpu == nullptr) {
        throw std::invalid_argument("--draw-states and --check-draw-states need the run drawn");
    }
    return *gpu;
}

void WriteDrawStates(const std::string& path) {
    std::ofstream file(path);
    for (const DrawState& state : DrawingDevice().DrawnStates()) {
        file << state.ToLine() << '\n';
    }
    // Tested once after the loop, since a stream that failed to open or to write stays failed.
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

/// Throws, naming them, when the run drew in states that the game did not list.
void CheckDrawStates() {
    const DrawStateList listed = DrawStatesOfDevice();
    // Gathers every unlisted state before throwing, so that one run names them all.
    std::string unlisted;
    for (const DrawState& state : DrawingDevice().DrawnStates()) {
        if (!listed.Holds(state)) {
            unlisted += "\n" + state.ToLine();
        }
    }
    if (!unlisted.empty()) {
        throw std::runtime_error(
            "states drawn in that the game's list lacks (tools/record_draw_states.sh):" + unlisted);
    }
}

// Takes the options by value because it may fill in the data folder. Exceptions from the run are
// caught here, so the usage text in Main is left for errors in parsing the options or opening the
// script.
int Play(Options options, std::istream& lines) {
    try {
        // Declared before the runtime and so destroyed after it: the folder still exists while the
        // runtime shuts down.
        std::optional<TemporaryFolder> temporary;
        if (options.dataFolder.empty()) {
            options.dataFolder = temporary.emplace().Path();
        }
        Runtime runtime({.seed = options.seed, .dataFolder = options.dataFolder});
        options.Launch();
        // `std::endl` flushes each answer, so a program reading through a pipe gets it without
        // waiting for a buffer to fill.
        Script(runtime, [](const std::string& json) { std::cout << json << std::endl; }).Run(lines);
        // Written before the check, so the file is there even when the check throws.
        if (!options.drawStatesFile.empty()) {
            WriteDrawStates(options.drawStatesFile);
        }
        if (options.checksDrawStates) {
            CheckDrawStates();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

int Main(const std::vector<std::string>& arguments) {
    try {
        const Options options = Options::Parse(arguments);
        // Without a script file, the lines come from standard input.
        if (options.script.empty()) {
            return Play(options, std::cin);
        }
        std::ifstream file(options.script);
        if (!file) {
            throw std::invalid_argument("cannot read " + options.script);
        }
        return Play(options, file);
    } catch (const std::invalid_argument& error) {
        std::cerr << "playtest: " << error.what() << '\n' << Options::kUsage << '\n';
        return kBadUsage;
    }
}

}  // namespace
}  // namespace overcoat::playtest

int main(int count, char** arguments) {
    // Comes before the arguments are parsed, so that a crash there is reported too.
    overcoat::playtest::ReportCrashes();
    // Skips the program's own name. With no further arguments the range is empty, and so is the
    // list.
    return overcoat::playtest::Main({arguments + 1, arguments + count});
}
