#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace overcoat {

enum class Interpolation {
    Linear,
    Smooth,  ///< A cubic that passes through the keys and comes to rest at both ends.
    Step,
};

/// A value over time, given by keys in rising order of time and constant beyond the outer ones.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0.0F;
        T value{};
    };

    std::vector<Key> keys;
    Interpolation interpolation = Interpolation::Linear;

    /// A default value when there are no keys.
    T Evaluate(float time) const {
        if (keys.empty()) {
            return T{};
        }
        std::size_t next = 0;
        while (next < keys.size() && keys[next].time <= time) {
            ++next;
        }
        if (next == 0) {
            return keys.front().value;
        }
        if (next == keys.size() || interpolation == Interpolation::Step) {
            return keys[next - 1].value;
        }
        const float t = InverseLerp(keys[next - 1].time, keys[next].time, time);
        if (interpolation == Interpolation::Linear) {
            return LerpUnclamped(keys[next - 1].value, keys[next].value, t);
        }
        return Hermite(next - 1, t);
    }

private:
    T Slope(std::size_t index) const {
        if (index == 0 || index + 1 == keys.size()) {
            return keys[index].value * 0.0F;
        }
        const Key& before = keys[index - 1];
        const Key& after = keys[index + 1];
        return (after.value - before.value) * (1.0F / (after.time - before.time));
    }

    T Hermite(std::size_t index, float t) const {
        const float span = keys[index + 1].time - keys[index].time;
        const float rest = 1.0F - t;
        return LerpUnclamped(keys[index].value, keys[index + 1].value, t * t * (3.0F - 2.0F * t)) +
               Slope(index) * (span * t * rest * rest) - Slope(index + 1) * (span * t * t * rest);
    }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace overcoat
