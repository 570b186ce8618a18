/*
 * Writes team colours and outline widths into the materials of a gun's meshes. Liquid guns set
 * them through each renderer's properties, the pistol through one material of its mesh.
 */
#include "weapons/weapon_renderer.h"

#include "paint/colors/color_container.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {

void WeaponRenderer::SetSelected() {
    SetOutline(_selectOutlineScale);
}

void WeaponRenderer::SetUnSelected() {
    // A width of 0 takes the highlight away.
    SetOutline(0.0F);
}

void WeaponRenderer::SetOutline(float scale) {
    for (const Ref<MeshRenderer>& renderer : _outlined) {
        renderer->Properties().SetFloat("_OutlineScale2", scale);
    }
}

void LiquidWeaponRenderer::SetTeamColor(Team team) {
    const LiquidColor colors = ColorContainer::Instance()->GetLiquidColor(team);
    for (const Ref<MeshRenderer>& liquid : _liquids) {
        colors.ApplyTo(liquid->Properties());
    }
}

void PistolRenderer::SetTeamColor(Team team) {
    // Slots count from 0; addressing this one leaves the pistol's other material uncoloured.
    constexpr std::size_t kLiquidSlot = 1;
    _mainRenderer->OwnMaterial(kLiquidSlot)
        .SetColor("_Color", ColorContainer::Instance()->GetGunColor(team));
}

}  // namespace overcoat
