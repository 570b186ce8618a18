#pragma once

#include <cmath>

namespace overcoat {

/// The height of a hop that rises and falls in straight lines: 0 at every whole `time`, 1 at every
/// half, and so again for each whole number that `time` passes.
inline float TriangleHop(float time) {
    const float withinHop = time - std::floor(time);
    return 1.0F - std::abs(2.0F * withinHop - 1.0F);
}

}  // namespace overcoat
