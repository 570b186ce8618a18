/*
 * Holds pictures in memory as a queue of patches and touches the GPU only when a texture is bound.
 * Creating and updating just fill the queue; `Bind` makes the GL texture at its first call, turns
 * each patch upside down for GL, sends it and empties the queue. `Load` shares textures through a
 * runtime service, keyed by path and sampling.
 */
#include "platform/render/texture/texture.h"

#include <algorithm>
#include <bit>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/render/gpu/gl.h"

namespace overcoat {
namespace {

// Sampling is part of the key because it is fixed when a texture is allocated: one path loaded
// with `Nearest` and with `Linear` gives two textures.
struct LoadedTextures {
    std::map<std::tuple<std::string, TextureFilter, TextureWrap>, TexturePtr> byPath;
};

// Acts on whatever is bound to `GL_TEXTURE_2D`, so the texture must be bound first. GL has no
// mipmap modes for magnification, so `Mipmaps` enlarges linearly and uses its levels only to
// shrink.
void ApplySampling(Sampling sampling) {
    const GLint filter = sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const bool hasMipmaps = sampling.filter == TextureFilter::Mipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// In strips, since a whole picture of zeros would take as much fresh memory as the texture.
void ClearBound(int width, int height) {
    constexpr int kRows = 16;
    const Bitmap strip(width, kRows);
    for (int bottom = 0; bottom < height; bottom += kRows) {
        // The last strip is cut to what is left, since GL rejects an upload that passes the edge:
        // a height of 40 goes as 16, 16 and 8 rows.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, width, std::min(kRows, height - bottom),
                        GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels.data());
    }
}

}  // namespace

Texture::Texture(int width, int height, Sampling sampling, Format format)
    : _width(width), _height(height), _sampling(sampling), _format(format) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("A texture needs at least one texel");
    }
}

TexturePtr Texture::Create(Bitmap bitmap, Sampling sampling) {
    TexturePtr texture(new Texture(bitmap.width, bitmap.height, sampling));
    // The bitmap is moved only after the constructor has read its size. Queued whole, it lets
    // `Allocate` skip the clearing and `Bind` make the mipmaps here.
    texture->_unsent.push_back({std::move(bitmap), 0, 0});
    return texture;
}

TexturePtr Texture::CreateUnset(int width, int height, Sampling sampling) {
    TexturePtr texture(new Texture(width, height, sampling));
    texture->_startsClear = false;
    return texture;
}

TexturePtr Texture::Load(std::string_view path, Sampling sampling) {
    // A new key gets a null entry. If loading throws, the entry stays null and the next call tries
    // again.
    TexturePtr& texture = Runtime::Service<LoadedTextures>()
                              .byPath[{std::string(path), sampling.filter, sampling.wrap}];
    if (!texture) {
        texture = Create(Bitmap::Load(Content::FullPath(path)), sampling);
    }
    return texture;
}

void Texture::Update(const Bitmap& part, int left, int top) {
    if (left < 0 || top < 0 || left + part.width > _width || top + part.height > _height) {
        throw std::out_of_range("The part does not fit into its texture");
    }
    // While the whole picture is waiting, parts join it, so that nothing piles up in a run that
    // never draws.
    if (!_unsent.empty() && _unsent.back().pixels.width == _width &&
        _unsent.back().pixels.height == _height) {
        // Only a patch at 0, 0 can have the full size, given the check above, so the part's place
        // needs no shift. In the other branch patches keep their order, and where they overlap the
        // later one wins.
        _unsent.back().pixels.Paste(part, left, top);
    } else {
        _unsent.push_back({part, left, top});
    }
}

void Texture::Bind(const Gpu& gpu) const {
    if (_object) {
        glBindTexture(GL_TEXTURE_2D, _object.Name());
    } else {
        // Leaves the new texture bound, as the branch above does; the uploads below depend on it.
        Allocate(gpu);
    }
    const bool hasMipmaps = _sampling.filter == TextureFilter::Mipmaps;
    if (hasMipmaps && _unsent.size() == 1 && IsWhole(_unsent.front())) {
        SendWithMipmaps(std::move(_unsent.front().pixels));
        _unsent.clear();
        return;
    }
    for (Patch& patch : _unsent) {
        Bitmap& part = patch.pixels;
        part.FlipVertically();
        // GL counts rows from the bottom, hence the flip and the converted offset: in a texture
        // 100 high, a part 20 high at top 10 goes to 100 - 10 - 20 = 70. The flip changes the
        // queued pixels themselves, which are dropped afterwards.
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.left, _height - patch.top - part.height, part.width,
                        part.height, GL_RGBA, GL_UNSIGNED_BYTE, part.pixels.data());
    }
    // Once, after the last patch, as each call remakes all smaller levels from level 0.
    if (!_unsent.empty() && hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    _unsent.clear();
}

bool Texture::IsWhole(const Patch& patch) const {
    return patch.left == 0 && patch.top == 0 && patch.pixels.width == _width &&
           patch.pixels.height == _height;
}

// The software renderer takes some 60 ms to make the levels of each new size of texture itself,
// and a picture takes under a millisecond here.
void Texture::SendWithMipmaps(Bitmap picture) const {
    picture.FlipVertically();
    for (int level = 0; level < LevelCount(); ++level) {
        if (level > 0) {
            picture = picture.HalfSize();
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, picture.pixels.data());
    }
}

int Texture::LevelCount() const {
    if (_sampling.filter != TextureFilter::Mipmaps) {
        return 1;
    }
    // Counts the halvings of the longer side down to 1: 1024 gives 11 levels, and 300 gives 9
    // (300, 150, 75, 37, 18, 9, 4, 2, 1).
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(_width, _height))));
}

void Texture::Allocate(const Gpu& gpu) const {
    _object = GlObject(gpu, GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _object.Name());
    const bool isDepth = _format == Format::Depth;
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(), isDepth ? GL_DEPTH_COMPONENT24 : GL_RGBA8, _width,
                   _height);
    ApplySampling(_sampling);
    // New storage has undefined texels, so a texture that starts clear must be sent zeros when no
    // picture waits. Depth storage cannot take RGBA pixels.
    if (_unsent.empty() && !isDepth && _startsClear) {
        ClearBound(_width, _height);
    }
}

}  // namespace overcoat
