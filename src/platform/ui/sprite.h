#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace overcoat {
class ContentNode;
class Texture;
}  // namespace overcoat

namespace overcoat::ui {

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0.0F;
    float top = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr bool operator==(const Insets&) const = default;
};

/// A picture for the UI. Nothing is decoded until it is first drawn.
class Sprite {
public:
    using TextureMaker = std::function<std::shared_ptr<Texture>()>;
    /// Begins a texture, and gives what finishes it.
    using TextureStarter = std::function<TextureMaker()>;

    /// Has either a file or a maker.
    struct Source {
        std::string name;
        Vec2 size;
        Insets border;
        std::string file;
        TextureStarter startTexture;
        /// Pixels across beyond which a soft drawing is magnified instead of drawn larger; 0 for
        /// no such limit.
        int largestDrawing = 0;
    };

    explicit Sprite(Source source) : _source(std::move(source)) {}

    const std::string& Name() const { return _source.name; }
    /// Its natural size, in canvas units.
    Vec2 Size() const { return _source.size; }
    /// The edges that keep their size when it is stretched.
    const Insets& Border() const { return _source.border; }
    int LargestDrawing() const { return _source.largestDrawing; }
    /// The SVG or PNG file; empty for a picture that was rendered.
    const std::string& File() const { return _source.file; }
    bool IsVector() const;
    /// The picture as a texture of its own, made at first use; for materials.
    const std::shared_ptr<Texture>& GetTexture() const;
    bool IsTextureMade() const { return _texture != nullptr; }
    /// For a rendered picture, does the first half of making its texture, which `GetTexture`
    /// finishes.
    void StartTexture() const;
    bool IsTextureStarted() const { return _finishTexture != nullptr; }

private:
    Source _source;
    mutable std::shared_ptr<Texture> _texture;
    mutable TextureMaker _finishTexture;
};

/// Null is "no picture".
using SpriteRef = std::shared_ptr<const Sprite>;

/// The asset `<name>.svg`, such as "icons/coin": one object per run, sharp at any size. The
/// attribute `data-border="left top right bottom"` of its root makes it a nine-slice picture, and
/// `data-largest="pixels"` is how wide a soft one is ever drawn; it is magnified beyond.
SpriteRef LoadSprite(std::string_view name);
/// A PNG or SVG file anywhere, which is not opened until it is drawn.
SpriteRef SpriteFromFile(std::string name, std::string file, Vec2 size);
/// A rendered picture. `make` runs when it is first drawn, so never without a display.
SpriteRef SpriteFromTexture(std::string name, Vec2 size, Sprite::TextureMaker make);
/// A rendered picture made in two halves: `start` runs when it is first drawn and the maker that
/// it gives a frame later, so that the renderer can draw it meanwhile.
SpriteRef SpriteFromRendering(std::string name, Vec2 size, Sprite::TextureStarter start);

/// Reads a name for `LoadSprite`.
void ReadContent(const ContentNode& node, SpriteRef& sprite);

}  // namespace overcoat::ui
