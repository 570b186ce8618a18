#pragma once

#include <algorithm>
#include <cmath>

namespace overcoat {

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegToRad = kPi / 180.0F;
inline constexpr float kRadToDeg = 180.0F / kPi;
inline constexpr float kFullTurn = 360.0F;  ///< Degrees.

/// Unlike `std::clamp`, this is defined when the limits cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0F, 1.0F);
}

/// For floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Interpolates with `t` clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, in 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0F : Clamp01((value - from) / (to - from));
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0.0F ? 1.0F : -1.0F;
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0F, length);
}

/// The shortest turn from one angle to another, in -180..180 degrees.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, kFullTurn);
    return delta > kFullTurn / 2 ? delta - kFullTurn : delta;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace overcoat
