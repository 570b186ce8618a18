// The benchmark: see docs/speed.md.

#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "bench/apart.h"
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

int Main(std::string_view filter) {
    PrintHeading();
    int result = EXIT_SUCCESS;
    for (const Group& group : kGroups) {
        if (group.name.find(filter) != std::string_view::npos &&
            !RunApart(group.name, group.measure)) {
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
