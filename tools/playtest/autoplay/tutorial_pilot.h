#pragma once

#include "playtest/autoplay/intent.h"

namespace overcoat {
class Player;
}

namespace overcoat::playtest {

/// Does what the tutorial's current sign asks, from wherever on the course the player stands.
class TutorialPilot {
public:
    static Intent Think(const Player& player);
};

}  // namespace overcoat::playtest
