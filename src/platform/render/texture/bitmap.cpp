/*
 * Moves pictures between files and memory through SDL and edits their pixels. Both loaders end in
 * `FromSurface`, which brings a surface to RGBA and copies it into rows without padding. The other
 * methods count on that layout, so `pixels` must hold exactly width * height * 4 bytes whenever
 * they run. Failures are thrown, and those of files carry SDL's message.
 */
#include "platform/render/texture/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/math/color.h"

namespace overcoat {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Widened before multiplying, so that a very wide picture does not overflow an int.
std::size_t RowBytes(const Bitmap& bitmap) {
    return static_cast<std::size_t>(bitmap.width) * Bitmap::kChannels;
}

// Takes ownership of `decoded`. Null is allowed and ends in the exception below, so loaders need
// no check of their own.
Bitmap FromSurface(SDL_Surface* decoded, const std::filesystem::path& file) {
    Surface rgba(decoded, SDL_FreeSurface);
    // A drawn SVG comes in this format already, and a converted copy would only take memory.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion is finished before the assignment frees `decoded`, which it reads.
        rgba =
            Surface(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    }
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        throw std::runtime_error(
            fmt::format("{}: not a readable picture ({})", file.string(), SDL_GetError()));
    }
    Bitmap bitmap(rgba->w, rgba->h);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so the source advances by `pitch` and the target by the bare
        // width.
        std::copy_n(rows + static_cast<std::ptrdiff_t>(y) * rgba->pitch, RowBytes(bitmap),
                    bitmap.At(0, y));
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int bitmapWidth, int bitmapHeight) : width(bitmapWidth), height(bitmapHeight) {
    // Checked before the casts to an unsigned type, which would turn a negative side into a huge
    // one.
    if (width < 0 || height < 0) {
        throw std::invalid_argument("A picture cannot have a negative size");
    }
    pixels.resize(RowBytes(*this) * static_cast<std::size_t>(height));
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    return FromSurface(IMG_Load(file.c_str()), file);
}

Bitmap Bitmap::LoadSvg(const std::filesystem::path& file, int fitWidth, int fitHeight) {
    SDL_Surface* decoded = nullptr;
    if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb")) {
        decoded = IMG_LoadSizedSVG_RW(stream, fitWidth, fitHeight);
        // The SVG loader leaves the stream open. If the file did not open at all, `decoded` stays
        // null and `FromSurface` throws.
        SDL_RWclose(stream);
    }
    return FromSurface(decoded, file);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    constexpr int kBitsPerPixel = 32;
    // SDL takes a mutable pointer, but saving only reads.
    auto* data = const_cast<std::uint8_t*>(pixels.data());
    // The surface borrows `pixels` rather than copying them, so it must not outlive this call.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, kBitsPerPixel, width * kChannels,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(
            fmt::format("{}: cannot be written ({})", file.string(), SDL_GetError()));
    }
}

std::uint8_t* Bitmap::At(int x, int y) {
    return const_cast<std::uint8_t*>(std::as_const(*this).At(x, y));
}

// In a picture 5 wide, pixel (2, 1) starts at byte 1 * 20 + 2 * 4 = 28. An empty picture has no
// valid position, not even (0, 0), so callers that may meet one check first.
const std::uint8_t* Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range(
            fmt::format("Pixel {}, {} lies outside a picture of {}x{}", x, y, width, height));
    }
    return &pixels[static_cast<std::size_t>(y) * RowBytes(*this) +
                   static_cast<std::size_t>(x) * kChannels];
}

void Bitmap::Set(int x, int y, const Color& color) {
    constexpr float kFull = 255.0F;
    // Values outside 0 to 1 are clamped: 0.2 becomes 51 and 1.5 becomes 255.
    std::uint8_t* channel = At(x, y);
    for (const float value : {color.r, color.g, color.b, color.a}) {
        *channel++ = static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * kFull));
    }
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    // `At` would throw for an empty source.
    if (source.pixels.empty()) {
        return;
    }
    // `At` checks only where a row starts, so without this a row that is too long would run on
    // into the next one.
    if (left + source.width > width) {
        throw std::out_of_range("A pasted picture reaches past the right edge");
    }
    for (int y = 0; y < source.height; ++y) {
        std::copy_n(source.At(0, y), RowBytes(source), At(left, top + y));
    }
}

void Bitmap::FlipVertically() {
    // The middle row of an odd height stays: of 5 rows, 0 swaps with 4 and 1 with 3. Without the
    // test of the width, `At` would throw for a picture that has rows but no columns.
    for (int y = 0; width > 0 && y < height / 2; ++y) {
        std::swap_ranges(At(0, y), At(0, y) + RowBytes(*this), At(0, height - 1 - y));
    }
}

Bitmap Bitmap::HalfSize() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        // The limit matters only for a side of 1, where both samples fall on the same row or
        // column. A width of 5 gives 2 pixels, from columns 0 to 3.
        const std::uint8_t* upper = At(0, std::min(2 * y, height - 1));
        const std::uint8_t* lower = At(0, std::min(2 * y + 1, height - 1));
        std::uint8_t* target = half.At(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, width - 1) * kChannels;
            const int right = std::min(2 * x + 1, width - 1) * kChannels;
            for (int channel = 0; channel < kChannels; ++channel) {
                // Summed as int, since four channels can reach 1020. Adding 2 rounds to the
                // nearest: 1, 1, 0 and 0 give 1, not 0.
                const int sum = upper[left + channel] + upper[right + channel] +
                                lower[left + channel] + lower[right + channel];
                target[x * kChannels + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace overcoat
