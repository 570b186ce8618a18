#pragma once

#include <cstdint>

#include "platform/math/vector.h"

namespace overcoat {

/// Channels in 0..1 as they go to the screen, with straight alpha; the default is opaque white.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0F) {
        constexpr float kMax = 255.0F;
        return {static_cast<float>((rgb >> 16) & 0xFF) / kMax,
                static_cast<float>((rgb >> 8) & 0xFF) / kMax, static_cast<float>(rgb & 0xFF) / kMax,
                alpha};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter above 1 and darker below, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace overcoat
