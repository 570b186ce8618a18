/*
 * Turns a 64-bit state into floats, integers and evenly spread points. Each draw moves the state
 * on, so adding, dropping or reordering draws changes the results that follow. `Random::Stream`
 * hands out the one stream that is seeded from the run's options.
 */
#include "platform/math/random.h"

#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct SharedStream {
    RandomStream stream{Runtime::Options().seed};
};

}  // namespace

// The SplitMix64 generator.
std::uint64_t RandomStream::NextBits() {
    _state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    constexpr int kFloatBits = 24;
    // A float holds every 24-bit integer exactly, so dividing by the largest reaches both 0 and 1.
    constexpr float kLargest = (1 << kFloatBits) - 1;
    return static_cast<float>(NextBits() >> (64 - kFloatBits)) / kLargest;
}

float RandomStream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    // 64 bits keep the difference from overflowing. Crossed limits count down, so `Range(5, 2)`
    // gives 5, 4 or 3, and equal limits use up no draw.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span == 0) {
        return min;
    }
    const auto step = static_cast<std::int64_t>(NextBits() % std::abs(span));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0F, 2.0F * kPi);
    // Area grows with the square of the radius, so without the root points would crowd the middle.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so an even height gives an even
    // spread.
    const float height = Range(-1.0F, 1.0F);
    const float angle = Range(0.0F, 2.0F * kPi);
    const float radius = std::sqrt(1.0F - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random::Stream() {
    return Runtime::Service<SharedStream>().stream;
}

}  // namespace overcoat
