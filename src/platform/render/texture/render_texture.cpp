#include "platform/render/texture/render_texture.h"

#include <stdexcept>

#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"

namespace overcoat {
namespace {

/// The count that every OpenGL ES 3.0 device supports.
constexpr GLsizei kSamples = 4;

GLenum WindowFormat() {
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, const RenderTextureOptions& options)
    : Texture(width, height, options.sampling), _options(options) {}

RenderTexturePtr RenderTexture::Create(int width, int height, const RenderTextureOptions& options) {
    return std::make_shared<RenderTexture>(width, height, options);
}

void RenderTexture::Clear(Color color) {
    if (Gpu* gpu = Graphics::Device()) {
        gpu->SetTarget(this);
        gpu->Clear(color);
        Resolve(*gpu);
    }
}

Bitmap RenderTexture::Read() const {
    const Gpu* gpu = Graphics::Device();
    if (gpu == nullptr) {
        return {Width(), Height()};
    }
    Prepare(*gpu);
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
    if (_options.sampling.filter == TextureFilter::Mipmaps) {
        Bind(gpu);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void RenderTexture::CopyToWindow(const Gpu& gpu) const {
    Prepare(gpu);
    Blit(_framebuffer.Name(), 0);
}

bool RenderTexture::ResolveIntoWindow(const Gpu& gpu) const {
    Prepare(gpu);
    Blit(_sampleFramebuffer.Name(), 0);
    return glGetError() == GL_NO_ERROR;
}

void RenderTexture::Prepare(const Gpu& gpu) const {
    if (_framebuffer || _sampleFramebuffer) {
        return;
    }
    if (!_options.matchesWindow) {
        Bind(gpu);
        _framebuffer = GlObject(gpu, GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
    }
    if (_options.multisampled) {
        const GLenum format = _options.matchesWindow ? WindowFormat() : GL_RGBA8;
        _sampleFramebuffer = GlObject(gpu, GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampleFramebuffer.Name());
        _samples = AttachRenderbuffer(gpu, format, GL_COLOR_ATTACHMENT0);
    }
    if (_options.hasDepth) {
        _depth = AttachRenderbuffer(gpu, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver refused a render texture");
    }
}

GlObject RenderTexture::AttachRenderbuffer(const Gpu& gpu, unsigned format,
                                           unsigned attachment) const {
    GlObject buffer(gpu, GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _options.multisampled ? kSamples : 0, format,
                                     Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

void RenderTexture::Blit(unsigned from, unsigned to) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace overcoat
