#pragma once

#include <cstddef>

namespace overcoat::bench {

/// Prints how many states this process drew in before the game had compiled them ahead, so that
/// the driver compiled them in the frame that drew them (target 0). Nothing drawn is none.
void PrintColdStates();
/// The same, counted before the run's display closed.
void PrintColdStates(std::size_t count);

}  // namespace overcoat::bench
