#pragma once

#include "scenes/ui/kit.h"

namespace overcoat {

/// A trailing health bar for trying out the look of a hit: space hits it and A fills it again.
void BuildDebugHealthBar(kit::Parent parent, const ui::Placement& place);

}  // namespace overcoat
