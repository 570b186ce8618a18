#pragma once

#include <optional>
#include <vector>

#include "platform/math/geometry.h"

namespace overcoat {

struct MeshData;

/// A part of a texture, in texture coordinates; nothing for none of it.
using TextureArea = std::optional<Rect>;

/// The smallest area that holds both.
TextureArea Join(const TextureArea& a, const TextureArea& b);

/// Tells where a piece of the world lies in a still surface's textures, so that a pass can leave
/// the rest alone.
class MaskMap {
public:
    MaskMap(const MeshData& mesh, const Mat4& toWorld);

    /// Holds every texel whose point of the surface is inside `box`.
    TextureArea AreaOf(const Bounds& box) const;

private:
    struct Triangle {
        Bounds box;
        Rect area;
        Vec3 corner;
        Vec2 cornerUv;
        Vec3 uPerUnit;  ///< How much u and v grow along each world axis.
        Vec3 vPerUnit;
    };

    std::vector<Triangle> _triangles;
};

}  // namespace overcoat
