#include "platform/ui/draw/atlas.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <set>

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/ui/text/fonts.h"

namespace overcoat::ui {
namespace {

constexpr int kLargestPicture = 1400;  ///< Pixels along either side.
/// Beyond this many screens of texels the drawings keep only the textures that the frame showed,
/// and the photos start afresh beyond one.
constexpr int kMostScreens = 4;
constexpr int kSmallestScreen = 1280 * 720;
/// New drawings that a frame may make itself, in milliseconds; the rest are drawn aside.
constexpr double kDrawingBudget = 6.0;
/// Pixels across from which a drawing is always drawn aside: a splat that fills the screen takes
/// some 30 ms.
constexpr int kDrawnAsideFrom = 400;
/// A drawing that is drawn aside has a stand-in of this share of its width until it is done, for a
/// frame or two (a splat across the screen took 11 ms at a half, one of 861 pixels 2 at a quarter),
/// and one that is narrower than this many pixels is not worth a stand-in.
constexpr int kStandInShare = 4;
constexpr int kSmallestStandIn = 24;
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
    if (_blank.region.texture == nullptr) {
        Bitmap white(1, 1);
        std::ranges::fill(white.pixels, kFull);
        _blank.region = _drawings.Add(white);
    }
    _blank.frame = Time::Frame();
    return _blank.region;
}

Region Atlas::Picture(const SpriteRef& sprite, int pixelWidth) {
    // Every width beyond the largest is drawn alike, so it is kept once: a name over a head that
    // the camera flies through would otherwise be drawn again at each new width, fill the pages and
    // make the atlas start afresh over and over.
    pixelWidth = std::min(pixelWidth, kLargestPicture);
    if (sprite->IsVector()) {
        return Drawing({sprite, pixelWidth});
    }
    // A file that cannot be read throws once, and shows as nothing from then on.
    const auto [entry, isNew] = _bitmaps.try_emplace({sprite, pixelWidth});
    if (isNew) {
        entry->second.region = _photos.Add(DrawPhoto(sprite, pixelWidth));
    }
    return entry->second.region;
}

void Atlas::FinishDrawings() {
    for (auto& [key, aside] : _aside) {
        aside.drawing.wait();
    }
}

Region Atlas::Drawing(const Key& key) {
    if (const auto found = _vectors.find(key); found != _vectors.end()) {
        found->second.frame = Time::Frame();
        return found->second.region;
    }
    if (const auto aside = _aside.find(key); aside != _aside.end()) {
        using namespace std::chrono_literals;
        if (aside->second.drawing.wait_for(0s) != std::future_status::ready) {
            aside->second.frame = Time::Frame();
            return StandIn(key);
        }
        std::future<Bitmap> drawing = std::move(aside->second.drawing);
        _aside.erase(aside);
        return AddDrawing(key, [&drawing] { return drawing.get(); });
    }
    // The frame after a trim draws again at once what the frame before showed, since a stand-in
    // would flicker, and a frame that nobody sees draws everything at once.
    const bool isAgain = Time::Frame() == _trimFrame + 1 && _forgotten.contains(key);
    const bool isSmall = key.second / kStandInShare < kSmallestStandIn;
    const bool fits = key.second < kDrawnAsideFrom && MillisecondsDrawn() < kDrawingBudget;
    if (isAgain || isSmall || fits || Graphics::IsFrameHidden()) {
        return AddDrawing(key, [&] { return TimedDraw(key); });
    }
    const auto& [sprite, width] = key;
    auto drawing =
        std::async(std::launch::async, [sprite, width] { return DrawSprite(*sprite, width); });
    _aside.emplace(key, Aside{std::move(drawing), Time::Frame()});
    return StandIn(key);
}

// A file that cannot be read throws once, and shows as nothing from then on.
Region Atlas::AddDrawing(const Key& key, const std::function<Bitmap()>& draw) {
    Shown& shown = _vectors[key];
    shown.frame = Time::Frame();
    shown.region = _drawings.Add(draw());
    return shown.region;
}

/// The drawing of the same sprite nearest in width, or else a small one made now.
Region Atlas::StandIn(const Key& key) {
    const auto after = _vectors.lower_bound(key);
    auto nearest = _vectors.end();
    if (after != _vectors.end() && after->first.first == key.first) {
        nearest = after;
    }
    if (after != _vectors.begin()) {
        const auto before = std::prev(after);
        const bool isNearer = nearest == _vectors.end() || key.second - before->first.second <
                                                               nearest->first.second - key.second;
        if (before->first.first == key.first && isNearer) {
            nearest = before;
        }
    }
    if (nearest != _vectors.end()) {
        nearest->second.frame = Time::Frame();
        return nearest->second.region;
    }
    const Key small{key.first, key.second / kStandInShare};
    return AddDrawing(small, [&] { return TimedDraw(small); });
}

Bitmap Atlas::TimedDraw(const Key& key) {
    const auto start = std::chrono::steady_clock::now();
    Bitmap drawn = DrawSprite(*key.first, key.second);
    MillisecondsDrawn();
    _drawnMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return drawn;
}

double Atlas::MillisecondsDrawn() {
    if (_drawingFrame != Time::Frame()) {
        _drawingFrame = Time::Frame();
        _drawnMilliseconds = 0.0;
    }
    return _drawnMilliseconds;
}

Region Atlas::Rendered(const SpriteRef& sprite) {
    if (!sprite->IsTextureMade()) {
        if (_lastRenderedFrame == Time::Frame()) {
            return {};
        }
        if (!sprite->IsTextureStarted()) {
            sprite->StartTexture();
            _lastRenderedFrame = Time::Frame();
            return {};
        }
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
    entry->second.frame = Time::Frame();
    if (isNew) {
        const GlyphShape letter = Runtime::Service<Fonts>().Draw(character, pixelSize);
        const GlyphShape shape = outline > 0.0F ? letter.Grown(outline) : letter;
        const Bitmap bitmap = DrawGlyph(shape);
        const Vec2 corner{static_cast<float>(shape.left - 1),
                          static_cast<float>(shape.top + 1 - bitmap.height)};
        const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        entry->second.glyph = {_drawings.Add(bitmap), {corner, corner + size}};
    }
    return entry->second.glyph;
}

void Atlas::TrimIfLarge() {
    ForgetUnaskedDrawingsAside();
    const int screen = std::max(Screen::Width() * Screen::Height(), kSmallestScreen);
    if (_drawings.Texels() > kMostScreens * screen) {
        _trimFrame = Time::Frame();
        _forgotten.clear();
        ForgetUnshownDrawings();
        // What this frame showed fills them alone.
        if (_drawings.Texels() > kMostScreens * screen) {
            ForgetPages();
        }
        if (_drawings.Texels() > kMostScreens * screen) {
            ForgetDrawings();
        }
    } else if (_photos.Texels() > screen) {
        _photos = AtlasPages(kPhotoPageSize);
        _bitmaps.clear();
        _smallPhotos.clear();
    }
}

/// Those done that this frame did not ask for, as when their screen closed.
void Atlas::ForgetUnaskedDrawingsAside() {
    using namespace std::chrono_literals;
    std::erase_if(_aside, [](const auto& entry) {
        const Aside& aside = entry.second;
        return aside.frame != Time::Frame() &&
               aside.drawing.wait_for(0s) == std::future_status::ready;
    });
}

/// Keeps the pages that this frame showed something of, so that the next frame need not draw what
/// it shows again.
void Atlas::ForgetUnshownDrawings() {
    const std::int64_t frame = Time::Frame();
    std::set<const Texture*> shown;
    const auto keep = [&](const Shown& drawn) {
        if (drawn.frame == frame) {
            shown.insert(drawn.region.texture);
        }
    };
    keep(_blank);
    for (const auto& [key, drawn] : _vectors) {
        keep(drawn);
    }
    for (const auto& [key, drawn] : _glyphs) {
        if (drawn.frame == frame) {
            shown.insert(drawn.glyph.region.texture);
        }
    }
    _drawings.KeepOnly(shown);
    ForgetLostDrawings();
}

/// Keeps the large pictures that this frame showed, which have textures of their own and take the
/// longest to draw again, and forgets the pages of smaller ones and of letters.
void Atlas::ForgetPages() {
    _drawings.ForgetPages();
    ForgetLostDrawings();
}

/// Those whose texture the pages no longer have.
void Atlas::ForgetLostDrawings() {
    // A picture that cannot be read has no texture, and stays so.
    const auto isLost = [&](const Region& region) {
        return region.texture != nullptr && !_drawings.Holds(region.texture);
    };
    if (isLost(_blank.region)) {
        _blank = {};
    }
    std::erase_if(_vectors, [&](const auto& entry) {
        const bool lost = isLost(entry.second.region);
        if (lost && entry.second.frame == Time::Frame()) {
            _forgotten.insert(entry.first);
        }
        return lost;
    });
    std::erase_if(_glyphs, [&](const auto& entry) { return isLost(entry.second.glyph.region); });
}

void Atlas::ForgetDrawings() {
    _drawings = AtlasPages(kDrawingPageSize);
    ForgetLostDrawings();
}

}  // namespace overcoat::ui
