#pragma once

#include <optional>

#include "platform/core/runtime.h"
#include "platform/math/random.h"
#include "playtest/autoplay/intent.h"

namespace overcoat {
class Player;
}

namespace overcoat::playtest {

/// A fair beginner in a match: roams to floor that is not yet theirs, sprays as they go, shoots
/// what comes close, and dives to heal. It never changes the game but through its intents.
class MatchPilot {
public:
    Intent Think(const Player& player);
    /// Drops its plans, after a death or a match.
    void Forget();

private:
    Vec3 Steer(const Player& player);
    void ChooseGoal(const Player& player);
    bool WantsToHeal(const Player& player);

    RandomStream _random{Runtime::Options().seed};
    std::optional<Vec3> _goal;
    Vec3 _lastPosition;
    int _stalledThoughts = 0;
    bool _isHealing = false;
};

}  // namespace overcoat::playtest
