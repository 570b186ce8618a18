#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace overcoat {

struct Color;

/// A picture in memory: RGBA, 8 bits a channel, straight alpha, the top row first.
struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Transparent black.
    Bitmap(int bitmapWidth, int bitmapHeight);

    /// Decodes a PNG, or draws an SVG at its own size. Throws, naming the file, when it cannot.
    static Bitmap Load(const std::filesystem::path& file);
    /// Draws an SVG as large as fits the size, keeping its proportions; a side of 0 sets no limit.
    static Bitmap LoadSvg(const std::filesystem::path& file, int fitWidth, int fitHeight);
    void SavePng(const std::filesystem::path& file) const;

    /// The four channels of a pixel, counted from the top left. Throws outside the picture.
    std::uint8_t* At(int x, int y);
    const std::uint8_t* At(int x, int y) const;
    void Set(int x, int y, const Color& color);
    /// Copies all of `source` to a place that must lie inside this picture.
    void Paste(const Bitmap& source, int left, int top);
    void FlipVertically();
    /// Half as wide and high, at least a pixel, each pixel the average of a square of two by two;
    /// an odd last row or column is left out, as a texture's next smaller level is.
    Bitmap HalfSize() const;
};

}  // namespace overcoat
