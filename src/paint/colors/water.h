#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

class Material;
class MeshRenderer;
class Texture;

/// The sea around the arenas, on the object of its renderer.
class Water : public Component {
public:
    /// The water close around an arena, which is kept looking like the open sea. May be empty.
    void SetGlassRenderer(Ref<MeshRenderer> renderer) { _glassRenderer = std::move(renderer); }
    /// `tiling` maps world x and z to the texture: x and y scale, z and w offset.
    void SetShadow(const std::shared_ptr<Texture>& texture, Vec4 tiling);
    void SetRandColor(bool isTutorial);

private:
    std::vector<Material*> Materials() const;

    Ref<MeshRenderer> _glassRenderer;
};

}  // namespace overcoat
