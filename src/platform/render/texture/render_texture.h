#pragma once

#include "platform/math/color.h"
#include "platform/render/texture/texture.h"

namespace overcoat {

struct RenderTextureOptions {
    bool hasDepth = false;      ///< Cameras need it.
    bool multisampled = false;  ///< Smooth edges; for cameras, which call `Resolve`.
    Sampling sampling;
    /// Multisampled in the window's own format, for `ResolveIntoWindow` and for nothing else.
    bool matchesWindow = false;
};

/// A texture that cameras and command lists draw into. It starts transparent black and keeps what
/// is not drawn over.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, const RenderTextureOptions& options);
    static RenderTexturePtr Create(int width, int height, const RenderTextureOptions& options = {});

    const RenderTextureOptions& Options() const { return _options; }

    void Clear(Color color = Color::Clear());
    /// Waits for the GPU, so it is for tests and one-off pictures. With no display it is
    /// transparent black.
    Bitmap Read() const;

    /// Binds the framebuffer that takes draws.
    void BindAsTarget(const Gpu& gpu) const;
    /// Makes multisampled draws show in the texture.
    void Resolve(const Gpu& gpu) const;
    /// Copies the resolved picture over the window's, which must be as large.
    void CopyToWindow(const Gpu& gpu) const;
    /// Does the work of both in one step. Returns false when the driver refuses that.
    bool ResolveIntoWindow(const Gpu& gpu) const;

private:
    void Prepare(const Gpu& gpu) const;
    GlObject AttachRenderbuffer(const Gpu& gpu, unsigned format, unsigned attachment) const;
    void Blit(unsigned from, unsigned to) const;

    RenderTextureOptions _options;
    mutable GlObject _framebuffer;
    mutable GlObject _sampleFramebuffer;
    mutable GlObject _samples;
    mutable GlObject _depth;
};

}  // namespace overcoat
