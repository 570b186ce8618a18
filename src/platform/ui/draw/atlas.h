#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "platform/math/geometry.h"
#include "platform/ui/draw/aside_threads.h"
#include "platform/ui/draw/atlas_pages.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text/fonts.h"

namespace overcoat::ui {

struct AtlasGlyph {
    Region region;
    Rect pixels;  ///< Where it lies from the pen on the baseline.
};

/// Letters and sprites, each drawn once at the size in pixels that it is shown at and packed into a
/// few large textures, so that a whole canvas takes few draws.
///
/// A frame that is shown draws new pictures for a few milliseconds at most, and large ones never:
/// the rest are drawn on another thread, and until they are done a drawing of the same sprite at
/// another size stands in for them, so that a screen that opens with many or large pictures does
/// not stall. Letters are drawn alike, with a budget of their own: a word that grows over many
/// sizes shows its letters of the size before, scaled, while those of the next are outlined aside.
class Atlas {
public:
    /// Plain white.
    Region Blank();
    Region Picture(const SpriteRef& sprite, int pixelWidth);
    /// Waits until the drawings that are under way are done; they show from the next frame.
    void FinishDrawings();
    /// The texture of a rendered sprite. Such a picture is begun when it is first shown and
    /// finished in a later frame, so that the renderer draws it meanwhile, and only one is begun in
    /// a frame, so that a page of them shows over a few frames instead of stalling one; they show
    /// nothing until then.
    Region Rendered(const SpriteRef& sprite);
    /// With an `outline` in pixels, the shape of the outline. A stand-in's `pixels` are those of
    /// the size asked for.
    AtlasGlyph Glyph(char32_t character, float pixelSize, float outline);

    /// When sizes that are out of use have piled up, as after resizing the window, forgets the
    /// textures that nothing of this frame showed, and if that is not enough the pages that showed
    /// the least of it. No region may be in use.
    void TrimIfLarge();
    /// Sends what is new on its textures, which makes the renderer finish every draw of the frame
    /// so far that reads them: best before the frame's first draw.
    void SendNew(Gpu& gpu) const { _drawings.SendNew(gpu); }

private:
    using Key = std::pair<SpriteRef, int>;
    /// A region with the frame that last showed it.
    struct Shown {
        Region region;
        std::int64_t frame = -1;
    };
    struct ShownGlyph {
        AtlasGlyph glyph;
        std::int64_t frame = -1;
    };
    using Pictures = std::map<Key, Shown>;
    /// A character, its size in pixels and its outline in pixels.
    using GlyphKey = std::tuple<char32_t, float, float>;
    /// A letter drawn, with where its bitmap's lower left corner lies from the pen.
    struct DrawnGlyph {
        Bitmap bitmap;
        Vec2 corner;
    };
    struct GlyphAside {
        std::future<DrawnGlyph> drawing;
        std::int64_t frame = -1;
    };
    /// A drawing under way on another thread, with the frame that last asked for it.
    struct Aside {
        std::future<Bitmap> drawing;
        std::int64_t frame = -1;
    };

    Region Drawing(const Key& key);
    Region AddDrawing(const Key& key, const std::function<Bitmap()>& draw);
    Region StandIn(const Key& key);
    Bitmap TimedDraw(const Key& key);
    double MillisecondsDrawn();
    double LettersMillisecondsDrawn();
    Bitmap DrawPhoto(const SpriteRef& sprite, int pixelWidth);
    static DrawnGlyph DrawLetter(const LetterDrawer& draw, const GlyphKey& key);
    const AtlasGlyph& AddGlyph(const GlyphKey& key, DrawnGlyph drawn);
    const AtlasGlyph& TimedGlyph(const GlyphKey& key);
    AtlasGlyph StandInGlyph(const GlyphKey& key);
    void ForgetUnaskedDrawingsAside();
    void ForgetUnshownDrawings();
    void ForgetLeastShownPages(int texels);
    void ForgetLostDrawings();
    void ForgetDrawings();

    static constexpr int kDrawingPageSize = 1024;
    static constexpr int kPhotoPageSize = 512;
    /// Threads that draw aside: a screen's large words come up in some 20 frames over two.
    static constexpr int kAsideThreads = 2;

    AtlasPages _drawings{kDrawingPageSize};  ///< Letters and vector sprites.
    /// Other sprites, which are kept apart since every match brings new flags.
    AtlasPages _photos{kPhotoPageSize};
    Shown _blank;
    Pictures _vectors;
    Pictures _bitmaps;
    std::map<GlyphKey, ShownGlyph> _glyphs;
    std::map<GlyphKey, GlyphAside> _glyphsAside;
    std::map<SpriteRef, Bitmap> _smallPhotos;
    std::int64_t _lastRenderedFrame = -1;
    std::map<Key, Aside> _aside;
    std::int64_t _drawingFrame = -1;
    std::int64_t _trimFrame = -1;  ///< The last frame that forgot drawings.
    std::set<Key> _forgotten;      ///< Those that it forgot and showed.
    std::set<GlyphKey> _forgottenGlyphs;
    double _drawnMilliseconds = 0.0;    ///< Spent on new drawings in `_drawingFrame`.
    double _lettersMilliseconds = 0.0;  ///< Spent on new letters in `_drawingFrame`.
    /// Last, so that its threads end before what they draw for goes.
    AsideThreads _asideThreads{kAsideThreads};
};

}  // namespace overcoat::ui
