#include "platform/render/pipeline/shadow_map.h"

#include <algorithm>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/render/command_list.h"
#include "platform/render/components/renderer.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/pipeline/view.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {
namespace {

constexpr int kSize = 1024;
/// World units. The blur is a few texels wide, so a small stage keeps texels this large to stay
/// soft.
constexpr float kLeastTexel = 0.07F;
/// A rim without casters, which is what everything outside the map reads.
constexpr float kRimShare = 0.03F;
/// World units of height below the lowest caster that still take its shadow in full.
constexpr float kDepthBelow = 3.0F;
constexpr float kLowestSun = 0.2F;

/// Of the blur, beyond the texel that it reads from furthest, with one for the filtering.
constexpr int kBlurReach = 4;

/// `area` grown by `texels` on every side, within the map.
Rect Grown(const Rect& area, int texels) {
    const float grown = static_cast<float>(texels) / kSize;
    return {{std::max(area.min.x - grown, 0.0F), std::max(area.min.y - grown, 0.0F)},
            {std::min(area.max.x + grown, 1.0F), std::min(area.max.y + grown, 1.0F)}};
}

/// Blurs only `area` of the map, since a caster's shadow goes no further.
void Blur(const RenderTexturePtr& source, const RenderTexturePtr& target, Vec3 direction,
          const Rect& area) {
    const MaterialPtr material = Material::Create("shadow_blur");
    material->SetTexture("_MainTex", source);
    material->SetVector("_Step", direction / static_cast<float>(kSize));
    CommandList commands;
    commands.SetRenderTarget(target);
    commands.SetScissor(area);
    commands.DrawFullTarget(material);
    commands.Execute();
}

}  // namespace

ShadowMap::ShadowMap() : _texture(RenderTexture::Create(1, 1)) {}

void ShadowMap::Update(Gpu& gpu, std::span<Renderer* const> casters, const View& view,
                       Vec3 toLight) {
    std::vector<Caster> current;
    for (const Renderer* caster : casters) {
        current.push_back({caster->CreationOrder(), caster->Object().TransformVersion()});
    }
    if (current == _casters && toLight == _toLight) {
        return;
    }
    _casters = std::move(current);
    _toLight = toLight;
    if (casters.empty()) {
        _texture = RenderTexture::Create(1, 1);
        return;
    }
    // Two cameras that see the same casters, such as the menu's and the screen's in it, which
    // come on together, have the same map: its fit and its meshes follow the casters alone.
    Drawn& last = Runtime::Service<Drawn>();
    const RenderTexturePtr drawn = last.texture.lock();
    if (drawn && last.casters == _casters && last.toLight == toLight) {
        std::erase_if(last.shared, [](const auto& texture) { return texture.expired(); });
        last.shared.emplace_back(drawn);
        _texture = drawn;
        _matrix = last.matrix;
        _heightSpan = last.heightSpan;
        _covered = last.covered;
        return;
    }
    Fit(casters);
    Draw(gpu, casters, view);
    last.casters = _casters;
    last.toLight = toLight;
    last.texture = _texture;
    last.matrix = _matrix;
    last.heightSpan = _heightSpan;
    last.covered = _covered;
}

void ShadowMap::Apply(Gpu& gpu, float distance) const {
    gpu.SetShadowMatrix(_matrix);
    gpu.Globals().SetTexture("uShadowMap", _texture);
    gpu.Globals().SetVector("uShadowRange",
                            Vec3{_heightSpan, -1.0F / std::max(distance, 1.0F), 2.0F});
}

void ShadowMap::Fit(std::span<Renderer* const> casters) {
    // Slides a point along the sun's ray to the plane y = 0, which gives x and y; z keeps its
    // height.
    const Vec3 slope = _toLight / std::max(_toLight.y, kLowestSun);
    const Mat4 slide{{{{1, 0, 0, 0}, {-slope.x, -slope.z, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}}}};
    Bounds covered = casters.front()->WorldBounds().Transformed(slide);
    for (const Renderer* caster : casters) {
        const Bounds bounds = caster->WorldBounds().Transformed(slide);
        covered.Encapsulate(bounds.min);
        covered.Encapsulate(bounds.max);
    }
    covered.min.z -= kDepthBelow;
    constexpr float kLeastSide = kLeastTexel * kSize;
    const Vec3 size = Max(covered.Size() * (1.0F + kRimShare), {kLeastSide, kLeastSide, 0.0F});
    _heightSpan = size.z;
    const Vec2 half{covered.Size().x / size.x / 2.0F, covered.Size().y / size.y / 2.0F};
    const Vec2 middle{0.5F, 0.5F};
    _covered = {middle - half, middle + half};
    _matrix = Mat4::Compose(Vec3::All(0.5F), {}, {1.0F / size.x, 1.0F / size.y, 1.0F / size.z}) *
              Mat4::Compose(-covered.Center()) * slide;
}

void ShadowMap::Draw(Gpu& gpu, std::span<Renderer* const> casters, const View& view) {
    const auto& shared = Runtime::Service<Drawn>().shared;
    const bool isShared = std::ranges::any_of(
        shared, [this](const auto& texture) { return texture.lock() == _texture; });
    if (_texture->Width() != kSize || isShared) {
        // Cleared below.
        _texture = RenderTexture::Create(kSize, kSize, {.isScratch = true});
    }
    gpu.SetTarget(_texture.get());
    gpu.Clear(Color::Clear());
    gpu.SetShadowMatrix(_matrix);
    // Meshes need be no finer than a texel, wherever the camera stands.
    View coarse = view;
    coarse.heightPerDepth = 0.0F;
    coarse.heightAtEye = kLeastTexel * view.pixelSize.y;
    coarse.pixelError = 1.0F;
    const MaterialPtr material = Material::Shared("shadow_caster");
    for (Renderer* caster : casters) {
        const Mesh* mesh = caster->MeshFor(coarse);
        for (std::size_t slot = 0; mesh != nullptr && slot < caster->MaterialCount(); ++slot) {
            if (caster->SharedMaterial(slot)->State().blend == BlendMode::Off) {
                gpu.Draw({mesh, slot, material.get(), caster->DrawMatrix()});
            }
        }
    }
    // Only what the first pass writes is read, so it need not start clear: clearing its 4 MiB
    // took 3 to 4 ms.
    const RenderTexturePtr across = RenderTexture::Create(kSize, kSize, {.isScratch = true});
    // A small stage covers a little of the map, whose texels are no smaller than the least. The
    // second pass reads the first's up to its reach beyond what it writes, and the rest of the map
    // keeps its clear.
    Blur(_texture, across, Vec3::Right(), Grown(_covered, 2 * kBlurReach));
    Blur(across, _texture, Vec3::Up(), Grown(_covered, kBlurReach));
}

}  // namespace overcoat
