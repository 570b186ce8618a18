#pragma once

#include "platform/render/resources.h"
#include "scenes/arena/plan/arena_plan.h"

namespace overcoat {

/// The shade that an arena throws on the sea, as `Water::SetShadow` takes it.
struct SeaShadow {
    TexturePtr texture;
    Vec4 tiling;
};

SeaShadow DrawSeaShadow(const ArenaPlan& plan);

/// The run's one tiling picture of the unevenness of wet paint, around 0.5: its slope in red and
/// green, its height in blue, and a finer grain in alpha.
TexturePtr PaintLumps();

}  // namespace overcoat
