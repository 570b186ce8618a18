#pragma once

#include "platform/core/runtime.h"
#include "platform/math/random.h"

namespace overcoat::playtest {

class Driver;

/// Taps, drags, pauses and pulls the network at random, but never confirms quitting.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver) {}

    /// Ends with the app resumed and the network as it was.
    void Play(float seconds);

private:
    void Act();
    void TapControl();
    void Tap(Vec2 pixel);
    void Drag();
    Vec2 AnyPixel();

    Driver& _driver;
    RandomStream _random{Runtime::Options().seed};
};

}  // namespace overcoat::playtest
