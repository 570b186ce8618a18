/*
 * Prints the table in columns of fixed width and flushes after each line, so that a row shows as
 * soon as it is measured, even through a pipe.
 */
#include "bench/table.h"

#include <fmt/core.h>

#include <cstdio>

namespace overcoat::bench {

void PrintHeading() {
    fmt::print("{:<56} {:>8} {:<4} {:>10}\n", "measurement", "value", "", "target");
    std::fflush(stdout);
}

void PrintRow(std::string_view name, double value, std::string_view unit,
              std::optional<Target> target) {
    fmt::print("{:<56} {:>8.1f} {:<4}", name, value, unit);
    if (target) {
        // Compares the unrounded value: 12.04 against at most 12 prints as 12.0 and MISSED.
        const bool isReached = target->isLeast ? value >= target->value : value <= target->value;
        fmt::print(" {} {:>7.1f}  {}", target->isLeast ? ">=" : "<=", target->value,
                   isReached ? "ok" : "MISSED");
    }
    fmt::print("\n");
    std::fflush(stdout);
}

}  // namespace overcoat::bench
