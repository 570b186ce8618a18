#pragma once

#include "characters/roster/spawn_point.h"

namespace overcoat {

/// Where a team's tower stands, on the floor.
class BasePoint : public SpawnPoint {
public:
    using SpawnPoint::SpawnPoint;
};

}  // namespace overcoat
