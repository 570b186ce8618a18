/*
 * Writes shadow and colours to the materials of the sea and, if one is set, of the glass renderer,
 * so that both look alike. These are shared materials, so other renderers that use them change
 * too.
 */
#include "paint/colors/water.h"

#include "paint/colors/color_container.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {

void Water::SetShadow(const std::shared_ptr<Texture>& texture, Vec4 tiling) {
    for (Material* material : Materials()) {
        material->SetTexture("_WaterShadowTex", texture);
        material->SetVector("_WaterShadowTex_ST", tiling);
    }
}

void Water::SetRandColor(bool isTutorial) {
    const ColorContainer& colors = *ColorContainer::Instance();
    // Picked once, before the loop: a random pick for each material would let the two waters
    // differ.
    const auto [deep, high] =
        isTutorial ? colors.GetDefaultWaterColor() : colors.GetRandWaterColor();
    for (Material* material : Materials()) {
        material->SetColor("_DeepColor", deep);
        material->SetColor("_HighColor", high);
    }
}

std::vector<Material*> Water::Materials() const {
    std::vector<Material*> materials{Object().Get<MeshRenderer>().SharedMaterial().get()};
    if (_glassRenderer) {
        materials.push_back(_glassRenderer->SharedMaterial().get());
    }
    return materials;
}

}  // namespace overcoat
