#pragma once

#include <cstdint>
#include <map>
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
class Atlas {
public:
    /// Plain white.
    Region Blank();
    Region Picture(const SpriteRef& sprite, int pixelWidth);
    /// The texture of a rendered sprite. Such a picture is made when it is first shown, but only
    /// one in a frame, so that a page of them shows over a few frames instead of stalling one; the
    /// others show nothing until then.
    Region Rendered(const SpriteRef& sprite);
    /// With an `outline` in pixels, the shape of the outline.
    const AtlasGlyph& Glyph(char32_t character, float pixelSize, float outline);

    /// Starts afresh when sizes that are long out of use have piled up, as after resizing the
    /// window. No region may be in use.
    void TrimIfLarge();

private:
    using Pictures = std::map<std::pair<SpriteRef, int>, Region>;

    Bitmap DrawPhoto(const SpriteRef& sprite, int pixelWidth);

    static constexpr int kDrawingPageSize = 1024;
    static constexpr int kPhotoPageSize = 512;

    AtlasPages _drawings{kDrawingPageSize};  ///< Letters and vector sprites.
    /// Other sprites, which are kept apart since every match brings new flags.
    AtlasPages _photos{kPhotoPageSize};
    Region _blank;
    Pictures _vectors;
    Pictures _bitmaps;
    std::map<std::tuple<char32_t, float, float>, AtlasGlyph> _glyphs;
    std::map<SpriteRef, Bitmap> _smallPhotos;
    std::int64_t _lastRenderedFrame = -1;
};

}  // namespace overcoat::ui
