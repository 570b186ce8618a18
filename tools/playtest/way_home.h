#pragma once

#include "platform/math/random.h"

namespace overcoat::playtest {

class Autoplay;
class Driver;

/// Finds the way from any screen back to the menu, as a player would: it plays a match to its end,
/// closes what can be closed and otherwise tries what there is. Failing means a dead end.
class WayHome {
public:
    WayHome(Driver& driver, Autoplay& autoplay) : _driver(driver), _autoplay(autoplay) {}

    /// Throws when `seconds` do not suffice. Leaves autoplay as it was.
    void Go(float seconds);

private:
    void TapSomething();

    Driver& _driver;
    Autoplay& _autoplay;
    RandomStream _random{1};
};

}  // namespace overcoat::playtest
