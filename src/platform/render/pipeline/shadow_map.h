#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/resources.h"

namespace overcoat {

class Gpu;
class Renderer;
struct View;

/// The shadows of scenery: a blurred picture of the heights that the sun sees, read by
/// shaders/include/lighting.glsl. It is drawn again only when a caster or the sun changes.
class ShadowMap {
public:
    ShadowMap();

    /// May change the target of `gpu`. `toLight` points at the sun.
    void Update(Gpu& gpu, std::span<Renderer* const> casters, const View& view, Vec3 toLight);
    /// Gives the map to the draws that follow. Shadows fade out between `distance` and twice that.
    void Apply(Gpu& gpu, float distance) const;

private:
    struct Caster {
        std::uint64_t creationOrder;
        std::uint32_t transformVersion;

        bool operator==(const Caster&) const = default;
    };

    /// The map that was drawn last, of any camera, and the textures that several maps hold,
    /// which a map that is drawn again leaves to the others.
    struct Drawn {
        std::vector<Caster> casters;
        Vec3 toLight;
        std::weak_ptr<RenderTexture> texture;
        Mat4 matrix;
        float heightSpan = 1.0F;
        Rect covered;
        std::vector<std::weak_ptr<RenderTexture>> shared;
    };

    void Fit(std::span<Renderer* const> casters);
    void Draw(Gpu& gpu, std::span<Renderer* const> casters, const View& view);

    std::vector<Caster> _casters;
    Vec3 _toLight;
    Mat4 _matrix;
    float _heightSpan = 1.0F;  ///< World units from 0 to 1 in the map.
    /// Of the map, in texture coordinates: what the casters cover, about its middle.
    Rect _covered;
    RenderTexturePtr _texture;
};

}  // namespace overcoat
