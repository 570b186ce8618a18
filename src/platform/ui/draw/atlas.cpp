#include "platform/ui/draw/atlas.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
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

/// Pixel size of letters from which they are drawn aside in a frame that is shown, and below which
/// they are drawn at once while the frame has spent less than `kLetterBudget` on letters, in ms. A
/// Chinese character of 118 pixels took some 4 ms to outline, one of 60 pixels 0.3 ms, and one of
/// 30 pixels less than 0.05 ms; but a word that a world canvas shows at a new size brings all its
/// letters at once, and a frame of a match made some 15 ms of small letters.
constexpr float kLettersDrawnAsideFrom = 64.0F;
constexpr double kLetterBudget = 2.0;
/// How near two outlines' shares of the size are for one letter to stand in for the other.
constexpr float kShareTolerance = 0.005F;

/// Whether a picture or letter drawn aside is not done yet; this frame still asks for it then.
template <class Aside>
bool IsStillDrawing(Aside& aside) {
    using namespace std::chrono_literals;
    if (aside.drawing.wait_for(0s) == std::future_status::ready) {
        return false;
    }
    aside.frame = Time::Frame();
    return true;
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

Atlas::DrawnGlyph Atlas::DrawLetter(const LetterDrawer& draw, const GlyphKey& key) {
    const auto& [character, pixelSize, outline] = key;
    const GlyphShape letter = draw(character, pixelSize);
    const GlyphShape shape = outline > 0.0F ? letter.Grown(outline) : letter;
    DrawnGlyph drawn{DrawGlyph(shape), {}};
    drawn.corner = {static_cast<float>(shape.left - 1),
                    static_cast<float>(shape.top + 1 - drawn.bitmap.height)};
    return drawn;
}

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
    for (auto& [key, aside] : _glyphsAside) {
        aside.drawing.wait();
    }
}

Region Atlas::Drawing(const Key& key) {
    if (const auto found = _vectors.find(key); found != _vectors.end()) {
        found->second.frame = Time::Frame();
        return found->second.region;
    }
    if (const auto aside = _aside.find(key); aside != _aside.end()) {
        if (IsStillDrawing(aside->second)) {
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
    auto drawing = _asideThreads.Run([sprite, width] { return DrawSprite(*sprite, width); });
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
        _lettersMilliseconds = 0.0;
    }
    return _drawnMilliseconds;
}

double Atlas::LettersMillisecondsDrawn() {
    MillisecondsDrawn();
    return _lettersMilliseconds;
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

AtlasGlyph Atlas::Glyph(char32_t character, float pixelSize, float outline) {
    const GlyphKey key{character, pixelSize, outline};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        found->second.frame = Time::Frame();
        return found->second.glyph;
    }
    if (const auto aside = _glyphsAside.find(key); aside != _glyphsAside.end()) {
        if (IsStillDrawing(aside->second)) {
            return StandInGlyph(key);
        }
        DrawnGlyph drawn = aside->second.drawing.get();
        _glyphsAside.erase(aside);
        return AddGlyph(key, std::move(drawn));
    }
    // As with drawings, what a trim took from the frame before comes back at once.
    const bool isAgain = Time::Frame() == _trimFrame + 1 && _forgottenGlyphs.contains(key);
    const bool fits =
        pixelSize < kLettersDrawnAsideFrom && LettersMillisecondsDrawn() < kLetterBudget;
    if (isAgain || fits || Graphics::IsFrameHidden()) {
        return TimedGlyph(key);
    }
    auto drawing = _asideThreads.Run(
        [draw = Runtime::Service<Fonts>().Drawer(), key] { return DrawLetter(draw, key); });
    _glyphsAside.emplace(key, GlyphAside{std::move(drawing), Time::Frame()});
    return StandInGlyph(key);
}

const AtlasGlyph& Atlas::AddGlyph(const GlyphKey& key, DrawnGlyph drawn) {
    ShownGlyph& shown = _glyphs[key];
    shown.frame = Time::Frame();
    const Vec2 size{static_cast<float>(drawn.bitmap.width),
                    static_cast<float>(drawn.bitmap.height)};
    shown.glyph = {_drawings.Add(drawn.bitmap), {drawn.corner, drawn.corner + size}};
    return shown.glyph;
}

const AtlasGlyph& Atlas::TimedGlyph(const GlyphKey& key) {
    const auto start = std::chrono::steady_clock::now();
    DrawnGlyph drawn = DrawLetter(Runtime::Service<Fonts>().Drawer(), key);
    const AtlasGlyph& glyph = AddGlyph(key, std::move(drawn));
    LettersMillisecondsDrawn();
    _lettersMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return glyph;
}

/// The letter with the same outline share nearest in size, scaled to the size asked for, or else
/// one of a quarter of the size made now.
AtlasGlyph Atlas::StandInGlyph(const GlyphKey& key) {
    const auto& [character, pixelSize, outline] = key;
    const float share = outline / pixelSize;
    const auto first = _glyphs.lower_bound({character, 0.0F, 0.0F});
    auto nearest = _glyphs.end();
    for (auto entry = first; entry != _glyphs.end() && std::get<0>(entry->first) == character;
         ++entry) {
        const auto& [otherCharacter, size, otherOutline] = entry->first;
        const bool isAlike = std::abs(otherOutline / size - share) < kShareTolerance;
        if (isAlike &&
            (nearest == _glyphs.end() ||
             std::abs(size - pixelSize) < std::abs(std::get<1>(nearest->first) - pixelSize))) {
            nearest = entry;
        }
    }
    AtlasGlyph standIn;
    float size = 0.0F;
    if (nearest != _glyphs.end()) {
        nearest->second.frame = Time::Frame();
        standIn = nearest->second.glyph;
        size = std::get<1>(nearest->first);
    } else {
        size = std::max(std::round(pixelSize / kStandInShare), 1.0F);
        standIn = TimedGlyph({character, size, share * size});
    }
    const float scale = pixelSize / size;
    standIn.pixels = {standIn.pixels.min * scale, standIn.pixels.max * scale};
    return standIn;
}

void Atlas::TrimIfLarge() {
    ForgetUnaskedDrawingsAside();
    const int screen = std::max(Screen::Width() * Screen::Height(), kSmallestScreen);
    if (_drawings.Texels() > kMostScreens * screen) {
        _trimFrame = Time::Frame();
        _forgotten.clear();
        _forgottenGlyphs.clear();
        ForgetUnshownDrawings();
        // What this frame showed fills them alone. Down to half, so that the next trim is not due
        // at the next page.
        if (_drawings.Texels() > kMostScreens * screen) {
            ForgetLeastShownPages(kMostScreens * screen / 2);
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
    const auto isUnasked = [](const auto& entry) {
        const auto& aside = entry.second;
        return aside.frame != Time::Frame() &&
               aside.drawing.wait_for(0s) == std::future_status::ready;
    };
    std::erase_if(_aside, isUnasked);
    std::erase_if(_glyphsAside, isUnasked);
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
/// longest to draw again, and forgets the pages of smaller ones and of letters that hold the least
/// of what this frame showed, until the drawings take at most `texels`: the next frame draws again
/// at once what this one showed of them.
void Atlas::ForgetLeastShownPages(int texels) {
    const std::int64_t frame = Time::Frame();
    std::map<const Texture*, float> shown;  // Shares of each page.
    const auto count = [&](const Region& region, std::int64_t shownFrame) {
        if (shownFrame == frame) {
            shown[region.texture] += region.uv.Size().x * region.uv.Size().y;
        }
    };
    count(_blank.region, _blank.frame);
    for (const auto& [key, drawn] : _vectors) {
        count(drawn.region, drawn.frame);
    }
    for (const auto& [key, drawn] : _glyphs) {
        count(drawn.glyph.region, drawn.frame);
    }
    _drawings.ForgetPagesDownTo(texels, [&](const Texture* page) {
        const auto found = shown.find(page);
        return found == shown.end() ? 0.0F : found->second;
    });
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
    std::erase_if(_glyphs, [&](const auto& entry) {
        const bool lost = isLost(entry.second.glyph.region);
        if (lost && entry.second.frame == Time::Frame()) {
            _forgottenGlyphs.insert(entry.first);
        }
        return lost;
    });
}

void Atlas::ForgetDrawings() {
    _drawings = AtlasPages(kDrawingPageSize);
    ForgetLostDrawings();
}

}  // namespace overcoat::ui
