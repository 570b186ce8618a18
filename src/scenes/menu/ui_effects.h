#pragma once

#include "scenes/ui/basics.h"

namespace overcoat {

class KnobParticles;

// Effects around the middle of their parent, tuned in tuning/ui_particles.json.

/// Stars that fly up at each `StartAnimation`.
KnobParticles& BuildStarBurst(kit::Parent parent);
void BuildShine(kit::Parent parent);
void BuildTwinkle(kit::Parent parent);

}  // namespace overcoat
