#pragma once

#include <span>

#include "platform/core/event.h"
#include "platform/math/quat.h"
#include "platform/render/components/light.h"
#include "platform/render/render_settings.h"
#include "platform/render/resources.h"

namespace overcoat {

class Gpu;
class Renderer;
class ShadowMap;
struct View;

struct Lighting {
    Vec3 toLight = -(Quat::Euler(Light::kDefaultAngles) * Vec3::Forward());
    Light::Settings sun;
    RenderSettings settings;

    /// From the scene's first live light and the current settings.
    static Lighting OfScene();
};

/// Gives the view, the light and its shadows to the draws that follow.
void ApplyView(Gpu& gpu, const View& view, const Lighting& lighting, const ShadowMap& shadows);

/// Whether the renderer has something to draw within the view.
bool IsSeen(const Renderer& renderer, const View& view);

/// Sends what `renderer` needs to be drawn in `view`, its mesh at the detail that the view would
/// pick and its textures, to the GPU, if the view sees it.
void Upload(Gpu& gpu, Renderer& renderer, const View& view);

/// Culls, sorts and draws renderers, with their outlines, into the current target. A `replacement`
/// draws the opaque ones with its shader, and nothing else. `afterOpaque` runs before the first
/// transparent one would be drawn.
void DrawRenderers(Gpu& gpu, const View& view, std::span<Renderer* const> renderers,
                   const Material* replacement = nullptr, const Action& afterOpaque = {});

/// The materials of shaders/outline.glsl.
struct OutlinePasses {
    OutlinePasses();

    MaterialPtr line;
    MaterialPtr highlight;
};

}  // namespace overcoat
