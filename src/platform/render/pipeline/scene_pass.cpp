/*
 * Turns the renderers that a view sees into a sorted queue of draw calls. A renderer can queue a
 * draw for each material slot, with outline draws beside it where a width is set; the queue is
 * drawn in three runs, with the caller's action before the last. The draws rely on what ApplyView
 * has written to the device's globals, so that call comes first for each camera. Upload uses the
 * same visibility test and mesh choice as drawing does.
 */
#include "platform/render/pipeline/scene_pass.h"

#include <algorithm>
#include <tuple>

#include "platform/core/time.h"
#include "platform/render/components/renderer.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/pipeline/registry.h"
#include "platform/render/pipeline/shadow_map.h"
#include "platform/render/pipeline/view.h"
#include "platform/render/texture/texture.h"

namespace overcoat {
namespace {

constexpr PropertyId kLineWidth = "_OutlineScale";
constexpr PropertyId kHighlightWidth = "_OutlineScale2";

struct QueuedDraw {
    /// Queue, sorting order, program, distance.
    using Order = std::tuple<RenderQueue, int, std::uint64_t, float>;

    Order order;
    DrawCall call;
};

QueuedDraw::Order OrderOf(const Material& pass, int sortingOrder, const Bounds& bounds,
                          const View& view) {
    const RenderQueue queue = pass.State().queue;
    const float depth = view.DepthOf(bounds.Center());
    // The highest top goes first: tops at 3 and 1 give -3 and -1. The program is left at 0 so that
    // it cannot override this order.
    if (queue == RenderQueue::Scenery) {
        return {queue, sortingOrder, 0, -bounds.max.y};
    }
    // From far to near, since blending needs what lies behind to be drawn already: depths 10 and 4
    // give -10 and -4, so the one at 10 is drawn first.
    if (queue >= RenderQueue::Transparent) {
        return {queue, sortingOrder, 0, -depth};
    }
    // Grouped by program to switch it less often, and within one from near to far, so that the
    // depth test can reject hidden pixels.
    return {queue, sortingOrder, pass.ProgramKey(), depth};
}

// The first block that holds the property decides, even with 0: a renderer's override of 0 turns
// off an outline that its material sets to 2.
bool HasWidth(const DrawCall& call, const Material& pass, PropertyId id) {
    for (const PropertyBlock* block :
         std::initializer_list<const PropertyBlock*>{call.overrides, call.material, &pass}) {
        if (const auto* property = block->Find(id)) {
            return property->value.x > 0.0F;
        }
    }
    return false;
}

void Enqueue(std::vector<QueuedDraw>& queue, Renderer& renderer, const View& view,
             const Material* replacement) {
    const Bounds bounds = renderer.WorldBounds();
    const Mesh* mesh = IsSeen(renderer, view) ? renderer.MeshFor(view) : nullptr;
    for (std::size_t slot = 0; mesh != nullptr && slot < renderer.MaterialCount(); ++slot) {
        const Material& material = *renderer.SharedMaterial(slot);
        // The queue copies this call but shares what it points at, so the mesh, material and
        // properties must outlive the drawing.
        DrawCall call{mesh, slot, &material, renderer.DrawMatrix(), &renderer.Properties()};
        const auto add = [&](const Material* pass) {
            call.pass = pass;
            queue.push_back(
                {OrderOf(pass != nullptr ? *pass : material, renderer.SortingOrder(), bounds, view),
                 call});
        };
        if (replacement == nullptr || material.State().blend == BlendMode::Off) {
            add(replacement);
        }
        if (replacement == nullptr && material.State().outline) {
            const auto& outlines = Runtime::Service<OutlinePasses>();
            if (HasWidth(call, *outlines.line, kLineWidth)) {
                add(outlines.line.get());
            }
            if (HasWidth(call, *outlines.highlight, kHighlightWidth)) {
                add(outlines.highlight.get());
            }
        }
    }
}

}  // namespace

bool IsSeen(const Renderer& renderer, const View& view) {
    // Outlines and vertex shaders reach a little past a mesh's bounds.
    constexpr Vec3 kSlack = Vec3::All(0.5F);
    const Bounds bounds = renderer.WorldBounds();
    // The size is tested without the slack, which would make a box one unit wide out of empty
    // bounds.
    return bounds.Size() != Vec3{} && view.Sees({bounds.min - kSlack, bounds.max + kSlack});
}

void Upload(Gpu& gpu, Renderer& renderer, const View& view) {
    if (!IsSeen(renderer, view)) {
        return;
    }
    if (const Mesh* mesh = renderer.MeshFor(view)) {
        mesh->Buffers(gpu);
    }
    const auto bindTextures = [&gpu](const PropertyBlock& block) {
        for (const PropertyBlock::Property& property : block.All()) {
            if (property.texture) {
                property.texture->Bind(gpu);
            }
        }
    };
    bindTextures(renderer.Properties());
    for (std::size_t slot = 0; slot < renderer.MaterialCount(); ++slot) {
        bindTextures(*renderer.SharedMaterial(slot));
    }
}

Lighting Lighting::OfScene() {
    Lighting lighting{.settings = RenderSettings::Current()};
    // The registry lists lights in the order of creation, so the oldest live one is the sun;
    // without one the defaults stay.
    if (const std::vector<Light*> lights = Registry<Light>::Live(); !lights.empty()) {
        lighting.toLight = -lights.front()->Object().Forward();
        lighting.sun = lights.front()->GetSettings();
    }
    return lighting;
}

// Members are initialised in the order of their declaration, so line must stay declared before
// highlight, which clones it.
OutlinePasses::OutlinePasses() : line(Material::Create("outline")), highlight(line->Clone()) {
    highlight->EnableKeyword("HIGHLIGHT");
}

void ApplyView(Gpu& gpu, const View& view, const Lighting& lighting, const ShadowMap& shadows) {
    constexpr float kThinnestFog = 0.01F;
    const RenderSettings& settings = lighting.settings;
    // Distance times this scale, plus the offset sent beside it, gives 0 at the fog's start and 1
    // at its end: from 20 to 70 they are 0.02 and -0.4, so 45 gives 0.5. The floor avoids a
    // division by zero when start and end coincide.
    const float fogScale = 1.0F / std::max(settings.fogEnd - settings.fogStart, kThinnestFog);
    gpu.SetViewProjection(view.viewProjection);
    PropertyBlock& globals = gpu.Globals();
    globals.SetFloat("uTime", Time::Now());
    globals.SetVector("uCameraPosition", view.position);
    globals.SetVector("uCameraForward", view.forward);
    globals.SetVector("uViewScale", Vec3{view.heightPerDepth, view.heightAtEye});
    globals.SetVector("uLightDirection", lighting.toLight);
    globals.SetColor("uLightColor", lighting.sun.color);
    globals.SetColor("uAmbientColor", settings.ambientLight);
    globals.SetColor("uFogColor", settings.fogColor);
    globals.SetVector("uFogRange", Vec3{fogScale, -settings.fogStart * fogScale});
    shadows.Apply(gpu, settings.shadowDistance);
}

void DrawRenderers(Gpu& gpu, const View& view, std::span<Renderer* const> renderers,
                   const Material* replacement, const Action& afterOpaque) {
    std::vector<QueuedDraw> queue;
    for (Renderer* renderer : renderers) {
        Enqueue(queue, *renderer, view, replacement);
    }
    // Stable, so that draws with equal keys keep the order of the renderers and their slots.
    std::ranges::stable_sort(queue, {}, &QueuedDraw::order);
    // A binary search, which needs the sort above; Decal must stay below Transparent in the enum,
    // or the second run would have its ends swapped.
    const auto startOf = [&](RenderQueue first) {
        return std::ranges::partition_point(
            queue, [&](const QueuedDraw& draw) { return std::get<0>(draw.order) < first; });
    };
    const auto decals = startOf(RenderQueue::Decal);
    const auto transparent = startOf(RenderQueue::Transparent);
    const auto draw = [&](const QueuedDraw& queued) { gpu.Draw(queued.call); };
    std::for_each(queue.begin(), decals, draw);
    // These are most of the pixels; they are shaded while the rest of the frame is prepared.
    Gpu::Submit();
    std::for_each(decals, transparent, draw);
    // What moves is shaded while the interface's backdrops and what lets light through are
    // prepared.
    Gpu::Submit();
    if (afterOpaque) {
        afterOpaque();
    }
    std::for_each(transparent, queue.end(), draw);
}

}  // namespace overcoat
