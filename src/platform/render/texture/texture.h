#pragma once

#include <string_view>

#include "platform/render/gpu/gl_object.h"
#include "platform/render/resources.h"
#include "platform/render/texture/bitmap.h"

namespace overcoat {

enum class TextureFilter { Nearest, Linear, Mipmaps };
enum class TextureWrap { Clamp, Repeat };

struct Sampling {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;

    bool operator==(const Sampling&) const = default;
};

/// An RGBA picture for shaders. Texture coordinates have (0, 0) at its bottom left.
class Texture {
public:
    virtual ~Texture() = default;

    static TexturePtr Create(Bitmap bitmap, Sampling sampling = {});
    /// One whose texels are undefined until parts are sent into it, for a texture of which nothing
    /// is read but what was sent, such as a page of pictures that each bring a border of their own:
    /// clearing a page of 1024 by 1024 texels sends 4 MiB.
    static TexturePtr CreateUnset(int width, int height, Sampling sampling = {});
    /// A PNG or SVG by its path in `assets/`, shared by all who load it with the same sampling.
    static TexturePtr Load(std::string_view path, Sampling sampling = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Sampling GetSampling() const { return _sampling; }
    /// Holds a render texture's depth.
    bool IsDepth() const { return _format == Format::Depth; }

    /// Replaces a part, whose place counts from the top left as in a `Bitmap`. Throws when it does
    /// not fit.
    void Update(const Bitmap& part, int left, int top);

    /// Binds the texture to the active texture unit, first sending whatever is new.
    void Bind(const Gpu& gpu) const;
    /// Whether a part or the whole waits for the next `Bind`.
    bool HasUnsent() const { return !_unsent.empty(); }

protected:
    enum class Format {
        Colour,
        Depth,  ///< What a render texture's draws were nearest by, for shaders to read unfiltered.
    };

    /// Starts transparent black; a depth texture starts unset.
    Texture(int width, int height, Sampling sampling, Format format = Format::Colour);

    unsigned GlName() const { return _object.Name(); }

    bool _startsClear = true;  ///< With transparent black, when nothing is sent before.

private:
    struct Patch {
        Bitmap pixels;
        int left;
        int top;
    };

    void Allocate(const Gpu& gpu) const;
    bool IsWhole(const Patch& patch) const;
    /// Sends the whole picture with its smaller levels, made here.
    void SendWithMipmaps(Bitmap picture) const;
    int LevelCount() const;

    friend class RenderTexture;

    int _width;
    int _height;
    Sampling _sampling;
    Format _format;
    mutable GlObject _object;
    mutable std::vector<Patch> _unsent;
};

}  // namespace overcoat
