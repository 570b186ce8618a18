/*
 * Draws one tiny triangle with each new combination of program, render state, target options and
 * texture sampling, so that the driver compiles it before play needs it. Both walks over renderers
 * go through Warm and share its set of combinations, so a repeat costs only a lookup and a walk
 * that ran out of time can be called again. A warming draw leaves its target set, so callers must
 * set their own afterwards.
 */
#include "platform/render/pipeline/shader_warmer.h"

#include <algorithm>
#include <chrono>

#include "platform/render/components/renderer.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/pipeline/registry.h"
#include "platform/render/pipeline/scene_pass.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {
namespace {

template <class... Values>
void Append(std::vector<std::uint64_t>& key, Values... values) {
    (key.push_back(static_cast<std::uint64_t>(values)), ...);
}

// The target counts by its options and not its size, so one remade for a resized window is not
// warmed for again.
std::vector<std::uint64_t> CombinationOf(const Material& material, const RenderTexture* target) {
    const RenderState& state = material.State();
    std::vector<std::uint64_t> key;
    Append(key, material.ProgramKey(), state.blend, state.depthTest, state.depthWrite);
    if (target != nullptr) {
        Append(key, target->Options().hasDepth, target->Options().multisampled,
               target->Options().readableDepth);
    }
    for (const PropertyBlock::Property& property : material.All()) {
        if (property.texture) {
            Append(key, property.id.Hash(), property.texture->GetSampling().filter,
                   property.texture->GetSampling().wrap);
        }
    }
    return key;
}

}  // namespace

// Three equal vertices make a triangle without area: the draw needs the program but normally
// covers no pixel.
ShaderWarmer::ShaderWarmer()
    : _speck(MeshData{.vertices = std::vector<Vertex>(3), .subMeshes = {{0, 1, 2}}}) {}

void ShaderWarmer::Warm(Gpu& gpu, const Material& material, const RenderTexture* target) {
    if (!_warmed.insert(CombinationOf(material, target)).second) {
        return;
    }
    gpu.SetTarget(target);
    gpu.Draw({&_speck, 0, &material});
    // Both outlines are warmed whatever their widths are now, since a renderer's properties can
    // set one later.
    if (material.State().outline) {
        const auto& outlines = Runtime::Service<OutlinePasses>();
        Warm(gpu, *outlines.line, target);
        Warm(gpu, *outlines.highlight, target);
    }
}

bool ShaderWarmer::WarmNewRenderers(Gpu& gpu, const RenderTexture* target, double seconds,
                                    std::uint64_t createdBefore) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const auto isNew = [this, createdBefore](const Renderer& renderer) {
        return renderer.CreationOrder() >= _nextCreationOrder &&
               renderer.CreationOrder() < createdBefore;
    };
    std::vector<Renderer*> renderers = Registry<Renderer>::Where(isNew);
    // The mark set below needs ascending order: if 9 came before 5 and time ran out between them,
    // the mark would be 10 and 5 would be skipped for good.
    std::ranges::sort(renderers, {}, &Renderer::CreationOrder);
    for (const Renderer* renderer : renderers) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        for (std::size_t slot = 0; slot < renderer->MaterialCount(); ++slot) {
            Warm(gpu, *renderer->SharedMaterial(slot), target);
        }
        _nextCreationOrder = renderer->CreationOrder() + 1;
    }
    return true;
}

void ShaderWarmer::WarmFor(Gpu& gpu, const std::vector<const Renderer*>& renderers,
                           const RenderTexture* target, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (const Renderer* renderer : renderers) {
        for (std::size_t slot = 0; slot < renderer->MaterialCount(); ++slot) {
            // No mark is kept here: each call starts at the first slot again and passes quickly
            // over what is warmed.
            if (std::chrono::steady_clock::now() >= end) {
                return;
            }
            Warm(gpu, *renderer->SharedMaterial(slot), target);
        }
    }
}

}  // namespace overcoat
