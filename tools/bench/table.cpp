#include "bench/table.h"

#include <fmt/core.h>

#include <cstdio>

namespace overcoat::bench {

void PrintHeading() {
    fmt::print("{:<52} {:>8} {:>8}\n", "measurement", "ms", "budget");
}

void PrintRow(std::string_view name, double milliseconds, std::optional<double> budget) {
    fmt::print("{:<52} {:>8.1f}", name, milliseconds);
    if (budget) {
        fmt::print(" {:>8.1f}  {}", *budget, milliseconds <= *budget ? "ok" : "OVER");
    }
    fmt::print("\n");
    std::fflush(stdout);
}

}  // namespace overcoat::bench
