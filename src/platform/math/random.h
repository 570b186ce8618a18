#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/math/vector.h"

namespace overcoat {

/// A seeded stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t NextBits();
    /// In 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` excluded; `min` when the two are equal.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

/// The run's shared stream. Whatever depends on drawing or on a device keeps a stream of its own,
/// so that one seed gives one game.
class Random {
public:
    static RandomStream& Stream();

    static float Value() { return Stream().Value(); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }

    /// One of `items`; throws when there is none.
    template <class List>
    static decltype(auto) Pick(List& items) {
        if (items.empty()) {
            throw std::out_of_range("There is nothing to pick from");
        }
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
    }
};

}  // namespace overcoat
