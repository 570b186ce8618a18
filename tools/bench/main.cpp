// The benchmark: see bench.sh.

#include <fmt/core.h>

#include <array>
#include <exception>
#include <string_view>

#include "bench/measurements.h"
#include "bench/table.h"

namespace {

struct Group {
    std::string_view name;
    void (*measure)();
};

constexpr std::array kGroups{
    Group{"paint", overcoat::bench::MeasurePaintFrames},
    Group{"arenas", overcoat::bench::MeasureArenaBuilds},
};

}  // namespace

int main(int argc, char** argv) {
    const std::string_view filter = argc > 1 ? argv[1] : "";
    try {
        overcoat::bench::PrintHeading();
        for (const Group& group : kGroups) {
            if (group.name.find(filter) != std::string_view::npos) {
                group.measure();
            }
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
