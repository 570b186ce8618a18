// The benchmark: see docs/speed.md.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/apart.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "playtest/temporary_folder.h"

namespace overcoat::bench {
namespace {

struct Group {
    std::string_view name;
    void (*measure)();
};

/// The launch comes after other groups, which warm the file and shader caches; the first group
/// meets an empty shader cache.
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

/// Keeps the user's shader cache, for comparison, instead of one of the run's own.
constexpr std::string_view kUserCache = "--user-cache";

int Main(std::vector<std::string_view> arguments) {
    const bool keepsUserCache = std::erase(arguments, kUserCache) > 0;
    const std::string_view filter = arguments.empty() ? "" : arguments.front();
    // What a fresh machine meets: the groups share one shader cache, empty when the run starts and
    // filled as it goes, so that no cache filled before hides a first draw.
    std::optional<TemporaryFolder> cache;
    if (!keepsUserCache) {
        setenv("MESA_SHADER_CACHE_DIR", cache.emplace().Path().c_str(), 1);
    }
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
    return overcoat::bench::Main({arguments + 1, arguments + count});
}
