#include "platform/ui/draw/atlas.h"

#include <algorithm>
#include <array>

#include "platform/core/runtime.h"
#include "platform/render/texture/texture.h"
#include "platform/ui/text/fonts.h"

namespace overcoat::ui {
namespace {

constexpr int kPageSize = 1024;
/// Pixels along either side. A larger picture would waste much of a page, and gets its own texture.
constexpr int kLargestPacked = 400;
constexpr int kLargestPicture = 1400;  ///< Pixels along either side.
constexpr int kMostTexels = 12 << 20;
constexpr int kShelfStep = 8;  ///< Shelves come in heights of this many pixels.
constexpr std::uint8_t kFull = 255;

/// Adds a border that repeats the edge, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const int row = Clamp(y - 1, 0, bitmap.height - 1);
        std::copy_n(bitmap.At(0, row), bitmap.width * Bitmap::kChannels, padded.At(1, y));
        std::copy_n(bitmap.At(0, row), Bitmap::kChannels, padded.At(0, y));
        std::copy_n(bitmap.At(bitmap.width - 1, row), Bitmap::kChannels,
                    padded.At(padded.width - 1, y));
    }
    return padded;
}

/// Averages squares of `factor` pixels a side.
Bitmap Reduced(const Bitmap& bitmap, int factor) {
    factor = Clamp(factor, 1, std::min(bitmap.width, bitmap.height));
    Bitmap reduced(bitmap.width / factor, bitmap.height / factor);
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < reduced.width; ++x) {
            std::array<int, Bitmap::kChannels> sums{};
            for (int row = 0; row < factor; ++row) {
                const std::uint8_t* bytes = bitmap.At(x * factor, y * factor + row);
                for (int i = 0; i < factor * Bitmap::kChannels; ++i) {
                    sums[i % Bitmap::kChannels] += bytes[i];
                }
            }
            std::ranges::transform(sums, reduced.At(x, y),
                                   [&](int sum) { return sum / (factor * factor); });
        }
    }
    return reduced;
}

Bitmap DrawSprite(const Sprite& sprite, int pixelWidth) {
    const int width = std::min(pixelWidth, kLargestPicture);
    if (sprite.IsVector()) {
        return Bitmap::LoadSvg(sprite.File(), width, kLargestPicture);
    }
    const Bitmap whole = Bitmap::Load(sprite.File());
    const int toFitPage = std::max(whole.width, whole.height) / kLargestPicture + 1;
    return Reduced(whole, std::max(whole.width / width, toFitPage));
}

/// White, with a clear border for the filter to fade into.
Bitmap DrawGlyph(const GlyphShape& shape) {
    Bitmap bitmap(shape.width + 2, shape.height + 2);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
        std::fill_n(&bitmap.pixels[i], Bitmap::kChannels - 1, kFull);
    }
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            bitmap.At(x + 1, y + 1)[Bitmap::kChannels - 1] = shape.coverage[y * shape.width + x];
        }
    }
    return bitmap;
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Region Atlas::Blank() {
    if (_blank.texture == nullptr) {
        Bitmap white(1, 1);
        std::ranges::fill(white.pixels, kFull);
        _blank = Add(white);
    }
    return _blank;
}

Region Atlas::Picture(const SpriteRef& sprite, int pixelWidth) {
    // A file that cannot be read throws once, and shows as nothing from then on.
    const auto [entry, isNew] = _pictures.try_emplace({sprite, pixelWidth});
    if (isNew) {
        entry->second = Add(DrawSprite(*sprite, pixelWidth));
    }
    return entry->second;
}

const AtlasGlyph& Atlas::Glyph(char32_t character, float pixelSize, float outline) {
    const auto [entry, isNew] = _glyphs.try_emplace({character, pixelSize, outline});
    if (isNew) {
        const GlyphShape letter = Runtime::Service<Fonts>().Draw(character, pixelSize);
        const GlyphShape shape = outline > 0.0F ? letter.Grown(outline) : letter;
        const Bitmap bitmap = DrawGlyph(shape);
        const Vec2 corner = ToVec2(shape.left - 1, shape.top + 1 - bitmap.height);
        entry->second = {Add(bitmap), {corner, corner + ToVec2(bitmap.width, bitmap.height)}};
    }
    return entry->second;
}

void Atlas::TrimIfLarge() {
    if (_texels > kMostTexels) {
        *this = {};
    }
}

Region Atlas::Add(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) > kLargestPacked) {
        return {&AddTexture(bitmap), {{}, Vec2::One()}};
    }
    const Bitmap padded = Padded(bitmap);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    _page->Update(padded, shelf.used, shelf.top);
    const Vec2 corner = ToVec2(shelf.used + 1, kPageSize - shelf.top - 1 - bitmap.height);
    shelf.used += padded.width;
    const Vec2 opposite = corner + ToVec2(bitmap.width, bitmap.height);
    return {_page, {corner / kPageSize, opposite / kPageSize}};
}

Texture& Atlas::AddTexture(Bitmap bitmap) {
    _texels += bitmap.width * bitmap.height;
    return *_textures.emplace_back(Texture::Create(std::move(bitmap)));
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2 + kShelfStep;
        if (suits && shelf.used + width <= kPageSize) {
            return shelf;
        }
    }
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    int top = _shelves.empty() ? kPageSize : _shelves.back().top + _shelves.back().height;
    if (top + shelfHeight > kPageSize) {
        _page = &AddTexture(Bitmap(kPageSize, kPageSize));
        _shelves.clear();
        top = 0;
    }
    return _shelves.emplace_back(Shelf{top, shelfHeight});
}

}  // namespace overcoat::ui
