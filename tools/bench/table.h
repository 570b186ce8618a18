#pragma once

#include <optional>
#include <string_view>

namespace overcoat::bench {

/// Prints the heading of the table of measurements.
void PrintHeading();

/// Prints one measurement in milliseconds, and whether it keeps within its budget if it has one.
void PrintRow(std::string_view name, double milliseconds, std::optional<double> budget = {});

}  // namespace overcoat::bench
