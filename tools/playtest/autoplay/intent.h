#pragma once

#include "platform/math/vector.h"

namespace overcoat::playtest {

/// What a pilot wants of the controls. Directions are in the world, and zero lifts that finger.
struct Intent {
    Vec3 move;
    Vec3 aim;
    bool dive = false;
};

}  // namespace overcoat::playtest
