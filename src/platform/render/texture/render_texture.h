#pragma once

#include "platform/math/color.h"
#include "platform/render/texture/texture.h"

namespace overcoat {

struct RenderTextureOptions {
    bool hasDepth = false;      ///< Cameras need it.
    bool multisampled = false;  ///< Smooth edges; for cameras, which call `Resolve`.
    Sampling sampling;
    /// Keeps depth in a texture that shaders can read (`DepthTexture`); not with `multisampled`.
    bool readableDepth = false;
    /// Starts with whatever the driver gives, for a texture whose texels are drawn before they
    /// are read.
    bool isScratch = false;
};

/// A texture that cameras and command lists draw into. It starts transparent black, unless it is
/// scratch, and keeps what is not drawn over.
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
    /// With `readableDepth`: window-space depth, 0 at the near plane and 1 at the far one, in red.
    /// Read it with texelFetch; it does not filter.
    TexturePtr DepthTexture() const;

private:
    void Prepare(const Gpu& gpu) const;
    GlObject AttachRenderbuffer(const Gpu& gpu, unsigned format, unsigned attachment) const;
    void Blit(unsigned from, unsigned to) const;

    RenderTextureOptions _options;
    mutable GlObject _framebuffer;
    mutable GlObject _sampleFramebuffer;
    mutable GlObject _samples;
    mutable GlObject _depth;
    TexturePtr _depthTexture;
};

}  // namespace overcoat
