#pragma once

#include "platform/render/components/mesh_renderer.h"

namespace overcoat {

/// A tinted picture in its object's XY plane, centred on it and upright when seen along +Z.
class SpriteRenderer : public MeshRenderer {
public:
    /// `size` is in the object's units. A null texture draws a plain rectangle.
    SpriteRenderer(TexturePtr texture, Vec2 size);

    void SetTexture(TexturePtr texture);
    void SetColor(Color color);
    Color GetColor() const;
};

}  // namespace overcoat
