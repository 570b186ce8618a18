/*
 * Prints the count of cold states as a table row with a target of 0; without a graphics device the
 * count is 0.
 */
#include "bench/cold_states.h"

#include "bench/table.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"

namespace overcoat::bench {

void PrintColdStates() {
    const Gpu* gpu = Graphics::Device();
    PrintColdStates(gpu != nullptr ? gpu->ColdStates().size() : 0);
}

void PrintColdStates(std::size_t count) {
    PrintRow("  states drawn in that the game did not compile ahead", static_cast<double>(count),
             "", AtMost(0));
}

}  // namespace overcoat::bench
