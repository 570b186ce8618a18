/*
 * Sets GL state, issues draws and records each distinct state drawn in. `Draw` fills in the
 * bounds, calls `Prepare` for program, uniforms and fixed state, draws the mesh and then calls
 * `NoteDraw`. A record combines the target from `SetTarget`, the textures from `BindTexture` and
 * the material of the last `Prepare`. That material is held by plain pointer, so it must still
 * exist when `NoteDraw` or `NoteWarmed` is called.
 */
#include "platform/render/gpu/gpu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/device/screen.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/material/material.h"
#include "platform/render/material/shader.h"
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
            // White at alpha 0.5 over an empty target gives colour 0.5 and alpha 0.5, which is
            // premultiplied.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // The alpha factors of zero and one leave the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        case BlendMode::Off:
        case BlendMode::Max:
            // These factors have no effect here: blending is either disabled, or uses `GL_MAX`,
            // which ignores them.
            glBlendFunc(GL_ONE, GL_ZERO);
            break;
    }
}

void ApplyState(const RenderState& state, bool isMirrored) {
    ApplyBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Front faces wind clockwise. A mirroring model matrix reverses the winding, so the test is
    // turned round to keep culling the same side.
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    Switch(GL_DEPTH_TEST, state.depthTest);
    // Equal depth passes, so a surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
}

TexturePtr MakeWhiteTexture() {
    Bitmap white(1, 1);
    std::ranges::fill(white.pixels, UINT8_MAX);
    return Texture::Create(std::move(white));
}

}  // namespace

// Only the ownership of the shared pointer matters, not the bool in it. `_lifetime` is declared
// before the white texture and the programs, so it is destroyed after them, and any `GlObject`
// they hold can still delete its name.
Gpu::Gpu() : _lifetime(std::make_shared<bool>()), _white(MakeWhiteTexture()) {
    glDisable(GL_DITHER);
}

Gpu::Gpu(WindowPixels window) : Gpu() {
    _window = window;
}

void Gpu::SetTarget(const RenderTexture* target) {
    _target = {.isWindow = target == nullptr};
    if (target != nullptr) {
        const RenderTextureOptions& options = target->Options();
        _target.hasDepth = options.hasDepth;
        _target.multisampled = options.multisampled;
        _target.readableDepth = options.readableDepth;
        target->BindAsTarget(*this);
        glViewport(0, 0, target->Width(), target->Height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Not `value_or`, which would read the screen's size on another thread too.
        const WindowPixels window =
            _window ? *_window : WindowPixels{Screen::Width(), Screen::Height()};
        glViewport(0, 0, window.width, window.height);
    }
    // A scissor is given in the old target's pixels and would clip the new one.
    SetScissor(std::nullopt);
}

void Gpu::SetScissor(const std::optional<Rect>& pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) {
        const int left = FloorToInt(pixels->min.x);
        const int bottom = FloorToInt(pixels->min.y);
        // Measured from the rounded left edge: from 10.3 to 20.2 gives left 10 and width 21 - 10 =
        // 11. An inverted rectangle becomes empty, since GL rejects a negative size.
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
    // `glClear` obeys the depth mask, so after a draw with depth writes off the depth would
    // otherwise stay uncleared.
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

void Gpu::Draw(const DrawCall& call) {
    const auto& subMeshes = call.mesh->Data().subMeshes;
    // A submesh that is absent or empty is neither counted nor noted.
    if (call.subMesh >= subMeshes.size() || subMeshes[call.subMesh].empty()) {
        return;
    }
    const Bounds bounds = call.mesh->LocalBounds().Transformed(call.model);
    // The bounds must be in the globals before `Prepare`, which hands them to the program.
    _globals.SetVector(kBoundsCenter, bounds.Center());
    _globals.SetVector(kBoundsSize, bounds.Size());
    Prepare(call);
    call.mesh->Buffers(*this).Draw(call.subMesh);
    NoteDraw(VertexLayout::Mesh);
    ++_stats.draws;
    _stats.triangles += static_cast<int>(subMeshes[call.subMesh].size() / 3);
}

void Gpu::Prepare(const DrawCall& call) {
    const Material& pass = call.pass != nullptr ? *call.pass : *call.material;
    // In order of precedence, from the renderer's own overrides down to the globals. The entries
    // for `overrides` and `pass` may be null.
    const std::array<const PropertyBlock*, 4> blocks{call.overrides, call.material, call.pass,
                                                     &_globals};
    _matrices.model = call.model;
    const Program& program = ProgramFor(pass);
    _preparedMaterial = &pass;
    _preparedSamplers = std::min(program.SamplerCount(), kNotedUnits);
    program.Use(*this, _matrices, blocks);
    ApplyState(pass.State(), IsMirroring(call.model));
}

void Gpu::BindTexture(int unit, const Texture& texture) {
    // GL binds a texture to whichever unit is active, so the unit is chosen first.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    texture.Bind(*this);
    // Units from 16 up are bound but not noted, as `_units` has no room for them.
    if (unit < kNotedUnits) {
        _units.at(static_cast<std::size_t>(unit)) = SampledTexture::Of(texture);
    }
}

void Gpu::NoteDraw(VertexLayout layout) {
    if (_preparedMaterial == nullptr) {
        return;
    }
    const std::uint64_t key = KeyOfDraw(layout);
    // `insert` reports whether the key is new, so a repeated state costs one lookup and builds no
    // `DrawState`.
    if (!_drawnKeys.insert(key).second) {
        return;
    }
    const Material& material = *_preparedMaterial;
    const RenderState& state = material.State();
    DrawState drawn{.shader = material.GetShader().Name(),
                    .keywords = {material.Keywords().begin(), material.Keywords().end()},
                    .blend = state.blend,
                    .depthTest = state.depthTest,
                    .depthWrite = state.depthWrite,
                    .target = _target,
                    .layout = layout};
    // Units past the program's samplers may still hold textures of earlier draws, so they are left
    // out.
    drawn.textures.assign(_units.begin(), _units.begin() + _preparedSamplers);
    if (!_warmedKeys.contains(key)) {
        _coldStates.push_back(drawn);
    }
    _drawnStates.push_back(std::move(drawn));
}

void Gpu::NoteWarmed(VertexLayout layout) {
    if (_preparedMaterial != nullptr) {
        // Warming does not count as drawing: the first real draw still enters `_drawnStates`, but
        // stays out of `_coldStates`.
        _warmedKeys.insert(KeyOfDraw(layout));
    }
}

// Cheap enough for every draw: the words of `DrawState` folded into one number.
std::uint64_t Gpu::KeyOfDraw(VertexLayout layout) const {
    const RenderState& state = _preparedMaterial->State();
    std::uint64_t bits = static_cast<std::uint64_t>(state.blend);
    const auto add = [&bits](bool flag) { bits = (bits << 1U) | (flag ? 1U : 0U); };
    // Whatever is added to `DrawState` has to be added here too, or states that differ only in it
    // would share a key and be recorded once.
    for (const bool flag :
         {state.depthTest, state.depthWrite, _target.isWindow, _target.hasDepth,
          _target.multisampled, _target.readableDepth, layout == VertexLayout::Canvas}) {
        add(flag);
    }
    for (int unit = 0; unit < _preparedSamplers; ++unit) {
        const SampledTexture& texture = _units.at(static_cast<std::size_t>(unit));
        // Two flags tell the three filters apart: nearest is 1 and 0, mipmaps 0 and 1, linear 0
        // and 0.
        for (const bool flag : {texture.isDepth, texture.isPowerOfTwoWide, texture.isPowerOfTwoHigh,
                                texture.sampling.filter == TextureFilter::Nearest,
                                texture.sampling.filter == TextureFilter::Mipmaps,
                                texture.sampling.wrap == TextureWrap::Repeat}) {
            add(flag);
        }
    }
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15;
    return (_preparedMaterial->ProgramKey() * kMix) ^ (bits * (kMix >> 1U)) ^
           static_cast<std::uint64_t>(_preparedSamplers);
}

void Gpu::Submit() {
    glFlush();
}

DrawStats Gpu::TakeStats() {
    // Returns the counts and sets them back to zero in one step.
    return std::exchange(_stats, {});
}

Bitmap Gpu::ReadPixels(unsigned framebuffer, int width, int height) {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL returns the bottom row first.
    bitmap.FlipVertically();
    return bitmap;
}

const Program& Gpu::ProgramFor(const Material& material) {
    // `try_emplace` builds a program only when the key is absent. The returned reference stays
    // valid as the map grows, because an `unordered_map` does not move its elements.
    const auto [entry, isNew] = _programs.try_emplace(material.ProgramKey(), *this, material);
    _stats.programsCompiled += isNew ? 1 : 0;
    return entry->second;
}

}  // namespace overcoat
