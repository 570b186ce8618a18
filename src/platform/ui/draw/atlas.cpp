#include "platform/ui/draw/atlas.h"

#include <algorithm>
#include <array>

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/ui/text/fonts.h"

namespace overcoat::ui {
namespace {

constexpr int kLargestPicture = 1400;  ///< Pixels along either side.
/// The drawings start afresh beyond this many screens of texels, and the photos beyond one. It
/// happens some six times in forty matches, and the next frame, which draws all that it shows
/// anew, takes about 15 ms longer.
constexpr int kMostScreens = 5;
constexpr int kSmallestScreen = 1280 * 720;
constexpr std::uint8_t kFull = 255;
/// Pixels across of the copy of a photo that its smaller pictures are reduced from, so that a flag
/// over a head that the camera nears is decoded once and not at every size that it passes.
constexpr int kSmallPhoto = 80;
/// Small copies kept at most; each is some 20 KiB.
constexpr std::size_t kMostSmallPhotos = 64;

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

}  // namespace

Region Atlas::Blank() {
    if (_blank.texture == nullptr) {
        Bitmap white(1, 1);
        std::ranges::fill(white.pixels, kFull);
        _blank = _drawings.Add(white);
    }
    return _blank;
}

Region Atlas::Picture(const SpriteRef& sprite, int pixelWidth) {
    // Every width beyond the largest is drawn alike, so it is kept once: a name over a head that
    // the camera flies through would otherwise be drawn again at each new width, fill the pages and
    // make the atlas start afresh over and over.
    pixelWidth = std::min(pixelWidth, kLargestPicture);
    const bool isDrawing = sprite->IsVector();
    // A file that cannot be read throws once, and shows as nothing from then on.
    const auto [entry, isNew] = (isDrawing ? _vectors : _bitmaps).try_emplace({sprite, pixelWidth});
    if (isNew) {
        entry->second = isDrawing ? _drawings.Add(DrawSprite(*sprite, pixelWidth))
                                  : _photos.Add(DrawPhoto(sprite, pixelWidth));
    }
    return entry->second;
}

Region Atlas::Rendered(const SpriteRef& sprite) {
    if (!sprite->IsTextureMade()) {
        if (_lastRenderedFrame == Time::Frame()) {
            return {};
        }
        _lastRenderedFrame = Time::Frame();
    }
    return {sprite->GetTexture().get(), {{}, Vec2::One()}};
}

Bitmap Atlas::DrawPhoto(const SpriteRef& sprite, int pixelWidth) {
    if (pixelWidth > kSmallPhoto) {
        return DrawSprite(*sprite, pixelWidth);
    }
    if (_smallPhotos.size() >= kMostSmallPhotos) {
        _smallPhotos.clear();
    }
    auto small = _smallPhotos.find(sprite);
    if (small == _smallPhotos.end()) {
        small = _smallPhotos.emplace(sprite, DrawSprite(*sprite, kSmallPhoto)).first;
    }
    return Reduced(small->second, small->second.width / pixelWidth);
}

const AtlasGlyph& Atlas::Glyph(char32_t character, float pixelSize, float outline) {
    const auto [entry, isNew] = _glyphs.try_emplace({character, pixelSize, outline});
    if (isNew) {
        const GlyphShape letter = Runtime::Service<Fonts>().Draw(character, pixelSize);
        const GlyphShape shape = outline > 0.0F ? letter.Grown(outline) : letter;
        const Bitmap bitmap = DrawGlyph(shape);
        const Vec2 corner{static_cast<float>(shape.left - 1),
                          static_cast<float>(shape.top + 1 - bitmap.height)};
        const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        entry->second = {_drawings.Add(bitmap), {corner, corner + size}};
    }
    return entry->second;
}

void Atlas::TrimIfLarge() {
    const int screen = std::max(Screen::Width() * Screen::Height(), kSmallestScreen);
    if (_drawings.Texels() > kMostScreens * screen) {
        *this = {};
    } else if (_photos.Texels() > screen) {
        _photos = AtlasPages(kPhotoPageSize);
        _bitmaps.clear();
        _smallPhotos.clear();
    }
}

}  // namespace overcoat::ui
