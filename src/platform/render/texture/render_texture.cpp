/*
 * Holds a picture that is drawn into and then sampled, and makes its framebuffers when they are
 * first needed. Binding, reading and multisampled resolving all pass through `Prepare`, which
 * builds them once. With multisampling, drawing goes to a second framebuffer, so `Resolve` must
 * follow it before the texture shows the result. Without a device, `Clear` does nothing and `Read`
 * returns a blank picture of the right size.
 */
#include "platform/render/texture/render_texture.h"

#include <stdexcept>

#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"

namespace overcoat {
namespace {

/// The count that every OpenGL ES 3.0 device supports.
constexpr GLsizei kSamples = 4;

}  // namespace

RenderTexture::RenderTexture(int width, int height, const RenderTextureOptions& options)
    : Texture(width, height, options.sampling), _options(options) {
    _startsClear = !options.isScratch;
    if (options.readableDepth && options.multisampled) {
        throw std::invalid_argument("Multisampled depth cannot be read");
    }
    // Depth that is not readable becomes a renderbuffer in `Prepare` instead, and `DepthTexture`
    // then returns null.
    if (options.hasDepth && options.readableDepth) {
        _depthTexture.reset(
            new Texture(width, height, {.filter = TextureFilter::Nearest}, Format::Depth));
    }
}

RenderTexturePtr RenderTexture::Create(int width, int height, const RenderTextureOptions& options) {
    return std::make_shared<RenderTexture>(width, height, options);
}

void RenderTexture::Clear(Color color) {
    if (Gpu* gpu = Graphics::Device()) {
        gpu->SetTarget(this);
        gpu->Clear(color);
        // Carries the colour on to the texture and its smaller levels; clearing alone reaches only
        // the framebuffer that is drawn into.
        Resolve(*gpu);
    }
}

Bitmap RenderTexture::Read() const {
    const Gpu* gpu = Graphics::Device();
    if (gpu == nullptr) {
        return {Width(), Height()};
    }
    Prepare(*gpu);
    // Reads the resolved picture, so multisampled drawing shows here only after `Resolve`.
    return Gpu::ReadPixels(_framebuffer.Name(), Width(), Height());
}

void RenderTexture::BindAsTarget(const Gpu& gpu) const {
    Prepare(gpu);
    glBindFramebuffer(GL_FRAMEBUFFER,
                      (_options.multisampled ? _sampleFramebuffer : _framebuffer).Name());
}

void RenderTexture::Resolve(const Gpu& gpu) const {
    if (_options.multisampled) {
        Prepare(gpu);
        Blit(_sampleFramebuffer.Name(), _framebuffer.Name());
    }
    // Comes after the blit, because the smaller levels are computed from the full-size one that
    // the blit fills.
    if (_options.sampling.filter == TextureFilter::Mipmaps) {
        Bind(gpu);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

TexturePtr RenderTexture::DepthTexture() const {
    return _depthTexture;
}

void RenderTexture::Prepare(const Gpu& gpu) const {
    if (_framebuffer || _sampleFramebuffer) {
        return;
    }
    // A texture name becomes a texture only once it is bound, and OpenGL refuses to attach it
    // before that. The depth texture below is bound for the same reason.
    Bind(gpu);
    _framebuffer = GlObject(gpu, GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
    if (_options.multisampled) {
        _sampleFramebuffer = GlObject(gpu, GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampleFramebuffer.Name());
        _samples = AttachRenderbuffer(gpu, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth goes to the framebuffer bound last, which is the multisampled one if there is one. The
    // other then needs none, as `Blit` copies only colour.
    if (_depthTexture) {
        _depthTexture->Bind(gpu);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                               _depthTexture->GlName(), 0);
    } else if (_options.hasDepth) {
        _depth = AttachRenderbuffer(gpu, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver refused a render texture");
    }
}

// Attaches to whichever framebuffer is bound, so the caller binds it first.
GlObject RenderTexture::AttachRenderbuffer(const Gpu& gpu, unsigned format,
                                           unsigned attachment) const {
    GlObject buffer(gpu, GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // Colour and depth take the same count, since a framebuffer is incomplete when its attachments
    // differ in samples. A count of 0 means plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _options.multisampled ? kSamples : 0, format,
                                     Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

void RenderTexture::Blit(unsigned from, unsigned to) const {
    // The scissor also limits blits, and one left on would resolve only part of the picture.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Both rectangles are the same because OpenGL ES resolves samples only between identical ones.
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace overcoat
