#pragma once

#include <utility>
#include <vector>

#include "platform/render/gpu/draw_state.h"
#include "platform/render/gpu/gl_object.h"
#include "platform/render/resources.h"

namespace overcoat {

/// Draws draw states, each with a material of its shader, keywords and render state, as one
/// triangle that covers no pixel, into small targets and with small textures of the kinds that
/// the state names, so that the driver compiles what each needs. For one context.
class StateReplay {
public:
    explicit StateReplay(Gpu& gpu);

    /// May change the target of the GPU and its bound objects.
    void Draw(const DrawState& state, const Material& material);

    /// Its shader, keywords and render state. Loads the shader, so on the main thread.
    static MaterialPtr MaterialFor(const DrawState& state);

private:
    struct Speck {
        GlObject vertexArray;
        GlObject vertices;
    };

    Speck MakeSpeck(VertexLayout layout) const;
    const Texture& TextureLike(const SampledTexture& kind);
    const RenderTexture* TargetLike(const DrawTarget& kind);

    Gpu& _gpu;
    Speck _meshSpeck;
    Speck _canvasSpeck;
    std::vector<std::pair<SampledTexture, TexturePtr>> _textures;
    std::vector<std::pair<DrawTarget, RenderTexturePtr>> _targets;
    /// Those that lend `_textures` their depth.
    std::vector<RenderTexturePtr> _depthHolders;
};

}  // namespace overcoat
