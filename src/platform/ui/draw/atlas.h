#pragma once

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/resources.h"
#include "platform/render/texture/bitmap.h"
#include "platform/ui/sprite.h"

namespace overcoat::ui {

/// A part of a texture.
struct Region {
    const Texture* texture = nullptr;
    Rect uv;
};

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
    /// With an `outline` in pixels, the shape of the outline.
    const AtlasGlyph& Glyph(char32_t character, float pixelSize, float outline);

    /// Starts afresh when sizes that are long out of use have piled up, as after resizing the
    /// window. No region may be in use.
    void TrimIfLarge();

private:
    /// A strip of the newest page that is filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Region Add(const Bitmap& bitmap);
    Texture& AddTexture(Bitmap bitmap);
    Shelf& ShelfFor(int width, int height);

    std::vector<TexturePtr> _textures;
    int _texels = 0;           ///< Of all textures.
    Texture* _page = nullptr;  ///< The one that is being filled.
    std::vector<Shelf> _shelves;
    Region _blank;
    std::map<std::pair<SpriteRef, int>, Region> _pictures;
    std::map<std::tuple<char32_t, float, float>, AtlasGlyph> _glyphs;
};

}  // namespace overcoat::ui
