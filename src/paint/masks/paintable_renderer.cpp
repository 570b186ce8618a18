/*
 * Links a surface's paint textures to the materials that show them, and offers passes the textures
 * and geometry they draw with. `Init` gathers the materials and gives them blank textures;
 * `CreateTextures` then makes the real pairs, and `DestroyTextures` goes back to the blank. For
 * each pass a painter first swaps a pair, then reads the first texture and writes the second, and
 * in a later frame has the surface show the result. The setters write to all gathered materials,
 * so they have no effect before `Init`.
 */
#include "paint/masks/paintable_renderer.h"

#include <utility>

#include "platform/render/command_list.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/graphics.h"
#include "platform/render/material/material.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {

namespace {

constexpr std::size_t kMostMaterials = 2;
constexpr Color kDebugMask{0, 1, 0, 0};
constexpr std::string_view kDeathKeyword = "PAINT_DEATH_ON";
constexpr PropertyId kPaintMask = "_PaintMaskTex";
constexpr PropertyId kPaintWaves = "_PaintWaveTex";
// Indexed with `IndexOf`, so these names and those of the ranges below have to keep the order of
// the teams.
constexpr PerTeam<PropertyId> kTeamColors = {"_Team1Color", "_Team2Color", "_Team3Color",
                                             "_Team4Color"};
constexpr PerTeam<PropertyId> kDeathRanges = {"_DeathRange1", "_DeathRange2", "_DeathRange3",
                                              "_DeathRange4"};

}  // namespace

RenderTexturePtr PaintableRenderer::BlankMask() {
    constexpr int kSize = 3;
    return RenderTexture::Create(kSize, kSize);
}

void PaintableRenderer::Init() {
    _renderer = Object().Get<MeshRenderer>();
    // Read by `WarmShaders` below and by `CreateTextures`, so it has to be set before either runs.
    _drawWaves = Object().GetLayer() == Layer::Named("PaintablePlatform");
    InitMaterial();
    // On a first call there is nothing to destroy. What counts is that the materials get their
    // blank textures, so this has to follow `InitMaterial`.
    DestroyTextures();
    WarmShaders();
}

void PaintableRenderer::InitMaterial() {
    _materials.clear();
    if (_settings.wallsRenderer && _renderer->MaterialCount() == 1) {
        _materials.push_back(_settings.wallsRenderer->SharedMaterial());
    } else {
        // A surface with several materials cannot use the walls' material, even if one is set.
        // Forgetting the renderer here also keeps `ShowMask` from setting "_Mask" later.
        _settings.wallsRenderer = nullptr;
        for (std::size_t i = 0; i < std::min(_renderer->MaterialCount(), kMostMaterials); ++i) {
            // The result is not needed. The call comes first so that `SharedMaterial` then gives
            // this surface's own material, and the setters leave other surfaces alone.
            _renderer->OwnMaterial(i);
            _materials.push_back(_renderer->SharedMaterial(i));
        }
    }
    for (const MaterialPtr& material : _materials) {
        material->SetTexture("_MainTex", _settings.albedo);
        if (_settings.useSpecular) {
            material->EnableKeyword("USE_SPECULAR");
            material->SetFloat("_SpecularMultiplier", _settings.specularMultiplier);
            material->SetFloat("_Roughness", _settings.roughness);
        }
    }
}

void PaintableRenderer::WarmShaders() const {
    for (const MaterialPtr& material : _materials) {
        Graphics::WarmUp(*material);
        if (_drawWaves) {
            // The keyword goes on a clone, so that the variant is compiled ahead of a sweep
            // without turning death paint on for the surface.
            const MaterialPtr swept = material->Clone();
            swept->EnableKeyword(kDeathKeyword);
            Graphics::WarmUp(*swept);
        }
    }
}

void PaintableRenderer::CreateTextures() {
    const auto createPair = [](int size) {
        return TexturePair{RenderTexture::Create(size, size), RenderTexture::Create(size, size)};
    };
    _mask = createPair(_settings.textureSize);
    if (_drawWaves) {
        _waves = createPair(_settings.textureSize / 2);
    }
    if (_settings.useDebugMask) {
        // Both are cleared because they take turns: the first pass reads one and writes the other.
        _mask.first->Clear(kDebugMask);
        _mask.second->Clear(kDebugMask);
    }
    SetTexture(kPaintMask, _mask.first);
    SetTexture(kPaintWaves, _waves.second);
    ClearDeadRanges();
}

void PaintableRenderer::DestroyTextures() {
    // A sampler without a texture reads white, which would be paint of every colour.
    const TexturePtr blank = BlankMask();
    _mask = {};
    _waves = {};
    // If a flag stayed set, the next call to show the newest texture would replace the blank with
    // the emptied second one.
    _showsOlderMask = false;
    _showsOlderWaves = false;
    SetTexture(kPaintMask, blank);
    SetTexture(kPaintWaves, blank);
}

// Has to come before the pass is recorded. Say A is first and B, the newest, second: after the
// swap the pass reads B and writes A, while the surface shows B. `ShowNewestMask` later puts A on
// show, and the next swap starts from there.
void PaintableRenderer::SwapMask() {
    std::swap(_mask.first, _mask.second);
    ShowMask(_mask.first);
    _showsOlderMask = true;
}

void PaintableRenderer::SwapWawes() {
    std::swap(_waves.first, _waves.second);
    SetTexture(kPaintWaves, _waves.first);
    _showsOlderWaves = true;
}

void PaintableRenderer::ShowNewestMask() {
    // The flag is cleared as it is read, so frames without a new pass leave the materials
    // untouched.
    if (std::exchange(_showsOlderMask, false)) {
        ShowMask(_mask.second);
    }
}

void PaintableRenderer::ShowNewestWaves() {
    if (std::exchange(_showsOlderWaves, false)) {
        SetTexture(kPaintWaves, _waves.second);
    }
}

void PaintableRenderer::ShowMask(const TexturePtr& mask) {
    SetTexture(kPaintMask, mask);
    if (_settings.wallsRenderer) {
        // In this case `_materials` holds only the walls' material, so `SetTexture` does not reach
        // the surface's own.
        _renderer->OwnMaterial().SetTexture("_Mask", mask);
    }
}

const Mesh& PaintableRenderer::Canvas() const {
    return _settings.canvas ? *_settings.canvas : *_renderer->GetMesh();
}

Bounds PaintableRenderer::WorldBounds() const {
    return _renderer->WorldBounds();
}

void PaintableRenderer::AddPass(CommandList& commands, const MaterialPtr& material) const {
    // The canvas is a bare mesh, so it needs the object's matrix and is drawn once, however many
    // materials the surface has.
    if (_settings.canvas) {
        commands.DrawMesh(_settings.canvas, Object().WorldMatrix(), material);
        return;
    }
    // There is one draw for each gathered material: a surface with three materials has its
    // sub-meshes 0 and 1 drawn, and the third takes no paint.
    for (std::size_t subMesh = 0; subMesh < _materials.size(); ++subMesh) {
        commands.DrawRenderer(*_renderer, material, subMesh);
    }
}

void PaintableRenderer::SetTeamColors(const TeamPaintColors& colors, Color deathColor) {
    for (const Team set : kTeams) {
        SetTeamColor(set, colors[IndexOf(set)]);
    }
    SetVector("_DeathColor", deathColor.ToVec4());
    ClearDeadRanges();
}

void PaintableRenderer::SetTeamColor(Team colorSet, Color color) {
    SetVector(kTeamColors.at(IndexOf(colorSet)), color.ToVec4());
}

void PaintableRenderer::SetCustomColor(Color color) {
    // A surface that does not use the custom colour is given white, whatever the caller passes.
    SetVector("_CustomColor", (_settings.useCustomColor ? color : Color::White()).ToVec4());
}

void PaintableRenderer::SetDeadRange(Vec4 range, Team colorSet) {
    SetVector(kDeathRanges.at(IndexOf(colorSet)), range);
}

void PaintableRenderer::EnableDeathPaint() {
    for (const MaterialPtr& material : _materials) {
        material->EnableKeyword(kDeathKeyword);
    }
}

void PaintableRenderer::DisableDeathPaint() {
    for (const MaterialPtr& material : _materials) {
        material->DisableKeyword(kDeathKeyword);
    }
}

void PaintableRenderer::SetTexture(PropertyId id, const TexturePtr& texture) {
    for (const MaterialPtr& material : _materials) {
        material->SetTexture(id, texture);
    }
}

void PaintableRenderer::SetVector(PropertyId id, Vec4 value) {
    for (const MaterialPtr& material : _materials) {
        material->SetVector(id, value);
    }
}

void PaintableRenderer::ClearDeadRanges() {
    for (const Team set : kTeams) {
        SetDeadRange({}, set);
    }
}

}  // namespace overcoat
