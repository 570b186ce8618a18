// The benchmark: see docs/speed.md.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "bench/measurements.h"
#include "bench/table.h"

namespace overcoat::bench {
namespace {

struct Group {
    std::string_view name;
    void (*measure)();
};

/// The launch comes after other groups, which warm the file and shader caches.
constexpr std::array kGroups{
    Group{"low", MeasureLowFrames},
    Group{"medium", MeasureMediumFrames},
    Group{"simulation", MeasureSimulation},
    Group{"launch", MeasureLaunch},
    Group{"first", MeasureFirstStart},
    Group{"growth", MeasureGrowth},
    Group{"long", MeasureLongPlay},
    Group{"paint", MeasurePaintFrames},
    Group{"arenas", MeasureArenaBuilds},
    Group{"pouring", MeasurePouring},
    Group{"guns", MeasureGuns},
};

int Measure(const Group& group) {
    try {
        group.measure();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}: {}\n", group.name, error.what());
        return EXIT_FAILURE;
    }
}

/// In a process of its own, so that its memory and its launch owe nothing to the groups before it.
bool MeasureApart(const Group& group) {
    const pid_t child = fork();
    if (child == 0) {
        std::exit(Measure(group));
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == EXIT_SUCCESS;
}

int Main(std::string_view filter) {
    PrintHeading();
    int result = EXIT_SUCCESS;
    for (const Group& group : kGroups) {
        if (group.name.find(filter) != std::string_view::npos && !MeasureApart(group)) {
            fmt::print("the group \"{}\" failed; build/bench.log has the reason\n", group.name);
            std::fflush(stdout);
            result = EXIT_FAILURE;
        }
    }
    return result;
}

}  // namespace
}  // namespace overcoat::bench

int main(int count, char** arguments) {
    return overcoat::bench::Main(count > 1 ? arguments[1] : "");
}
