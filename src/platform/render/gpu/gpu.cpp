#include "platform/render/gpu/gpu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/device/screen.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/normal_matrix.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {
namespace {

constexpr PropertyId kBoundsCenter = "uBoundsCenter";
constexpr PropertyId kBoundsSize = "uBoundsSize";

void Switch(GLenum capability, bool isOn) {
    if (isOn) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

/// Alpha is blended as coverage, so that a picture drawn over nothing comes out premultiplied.
void ApplyBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Off);
    glBlendEquation(mode == BlendMode::Max ? GL_MAX : GL_FUNC_ADD);
    switch (mode) {
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        case BlendMode::Off:
        case BlendMode::Max:
            glBlendFunc(GL_ONE, GL_ZERO);
            break;
    }
}

void ApplyState(const RenderState& state, bool isMirrored) {
    ApplyBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    Switch(GL_DEPTH_TEST, state.depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
}

TexturePtr MakeWhiteTexture() {
    Bitmap white(1, 1);
    std::ranges::fill(white.pixels, UINT8_MAX);
    return Texture::Create(std::move(white));
}

}  // namespace

Gpu::Gpu() : _lifetime(std::make_shared<bool>()), _white(MakeWhiteTexture()) {
    glDisable(GL_DITHER);
}

void Gpu::SetTarget(const RenderTexture* target) {
    if (target != nullptr) {
        target->BindAsTarget(*this);
        glViewport(0, 0, target->Width(), target->Height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Width(), Screen::Height());
    }
    SetScissor(std::nullopt);
}

void Gpu::SetScissor(const std::optional<Rect>& pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) {
        const int left = FloorToInt(pixels->min.x);
        const int bottom = FloorToInt(pixels->min.y);
        glScissor(left, bottom, std::max(CeilToInt(pixels->max.x) - left, 0),
                  std::max(CeilToInt(pixels->max.y) - bottom, 0));
    }
}

void Gpu::Clear(std::optional<Color> color) {
    GLbitfield buffers = GL_DEPTH_BUFFER_BIT;
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

void Gpu::Draw(const DrawCall& call) {
    const auto& subMeshes = call.mesh->Data().subMeshes;
    if (call.subMesh >= subMeshes.size() || subMeshes[call.subMesh].empty()) {
        return;
    }
    const Bounds bounds = call.mesh->LocalBounds().Transformed(call.model);
    _globals.SetVector(kBoundsCenter, bounds.Center());
    _globals.SetVector(kBoundsSize, bounds.Size());
    Prepare(call);
    call.mesh->Buffers(*this).Draw(call.subMesh);
    ++_stats.draws;
    _stats.triangles += static_cast<int>(subMeshes[call.subMesh].size() / 3);
}

void Gpu::Prepare(const DrawCall& call) {
    const Material& pass = call.pass != nullptr ? *call.pass : *call.material;
    const std::array<const PropertyBlock*, 4> blocks{call.overrides, call.material, call.pass,
                                                     &_globals};
    _matrices.model = call.model;
    ProgramFor(pass).Use(*this, _matrices, blocks);
    ApplyState(pass.State(), IsMirroring(call.model));
}

void Gpu::Submit() {
    glFlush();
}

DrawStats Gpu::TakeStats() {
    return std::exchange(_stats, {});
}

Bitmap Gpu::ReadPixels(unsigned framebuffer, int width, int height) {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    bitmap.FlipVertically();
    return bitmap;
}

const Program& Gpu::ProgramFor(const Material& material) {
    const auto [entry, isNew] = _programs.try_emplace(material.ProgramKey(), *this, material);
    _stats.programsCompiled += isNew ? 1 : 0;
    return entry->second;
}

}  // namespace overcoat
