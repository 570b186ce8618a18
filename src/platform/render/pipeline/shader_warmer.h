#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/render/mesh/mesh.h"

namespace overcoat {
class Renderer;
}

namespace overcoat {

/// Spares play the stall of a shader's first draw. Drivers finish compiling only when they know the
/// render state, the samplers and the target, so each such combination draws one triangle that
/// covers no pixel.
class ShaderWarmer {
public:
    ShaderWarmer();

    /// Null is the window. May change the target of `gpu`.
    void Warm(Gpu& gpu, const Material& material, const RenderTexture* target);
    /// Warms the materials of the renderers that were added since the last call and before the
    /// component `createdBefore` in creation order, a renderer at a time until `seconds` have
    /// passed. True once none is left.
    bool WarmNewRenderers(Gpu& gpu, const RenderTexture* target,
                          double seconds = std::numeric_limits<double>::infinity(),
                          std::uint64_t createdBefore = std::numeric_limits<std::uint64_t>::max());
    /// Warms the materials of `renderers` that are still cold until `seconds` have passed.
    void WarmFor(Gpu& gpu, const std::vector<const Renderer*>& renderers,
                 const RenderTexture* target, double seconds);

private:
    Mesh _speck;
    std::set<std::vector<std::uint64_t>> _warmed;
    std::uint64_t _nextCreationOrder = 0;
};

}  // namespace overcoat
