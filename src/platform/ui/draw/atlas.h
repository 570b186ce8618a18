#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "platform/math/geometry.h"
#include "platform/ui/draw/atlas_pages.h"
#include "platform/ui/sprite.h"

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
/// not stall.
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
    /// With an `outline` in pixels, the shape of the outline.
    const AtlasGlyph& Glyph(char32_t character, float pixelSize, float outline);

    /// When sizes that are out of use have piled up, as after resizing the window, forgets the
    /// textures that nothing of this frame showed. No region may be in use.
    void TrimIfLarge();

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
    Bitmap DrawPhoto(const SpriteRef& sprite, int pixelWidth);
    void ForgetUnaskedDrawingsAside();
    void ForgetUnshownDrawings();
    void ForgetPages();
    void ForgetLostDrawings();
    void ForgetDrawings();

    static constexpr int kDrawingPageSize = 1024;
    static constexpr int kPhotoPageSize = 512;

    AtlasPages _drawings{kDrawingPageSize};  ///< Letters and vector sprites.
    /// Other sprites, which are kept apart since every match brings new flags.
    AtlasPages _photos{kPhotoPageSize};
    Shown _blank;
    Pictures _vectors;
    Pictures _bitmaps;
    std::map<std::tuple<char32_t, float, float>, ShownGlyph> _glyphs;
    std::map<SpriteRef, Bitmap> _smallPhotos;
    std::int64_t _lastRenderedFrame = -1;
    std::map<Key, Aside> _aside;
    std::int64_t _drawingFrame = -1;
    std::int64_t _trimFrame = -1;     ///< The last frame that forgot drawings.
    std::set<Key> _forgotten;         ///< Those that it forgot and showed.
    double _drawnMilliseconds = 0.0;  ///< Spent on new drawings in `_drawingFrame`.
};

}  // namespace overcoat::ui
