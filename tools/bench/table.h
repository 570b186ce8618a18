#pragma once

#include <optional>
#include <string_view>

namespace overcoat::bench {

/// What a measurement has to reach.
struct Target {
    double value = 0.0;
    bool isLeast = false;
};

constexpr Target AtMost(double value) {
    return {value, false};
}

constexpr Target AtLeast(double value) {
    return {value, true};
}

/// Prints the heading of the table of measurements.
void PrintHeading();

/// Prints one measurement, and whether it reaches its target if it has one.
void PrintRow(std::string_view name, double value, std::string_view unit,
              std::optional<Target> target = {});

}  // namespace overcoat::bench
