/*
 * Shows selection and hits by writing shader properties to the structure's materials.
 * InitMaterials sets both outline colours and leaves the structure unselected. After that,
 * selection changes the second outline's scale and the glass, while a hit changes only the flash
 * property, so neither disturbs the other.
 */
#include "match/structures/structure_look.h"

#include "paint/colors/color_container.h"
#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {
namespace {

constexpr PropertyId kFlash = "_Flash";
constexpr float kGlassSelectGlowPower = 1.23F;
constexpr float kGlassDefaultGlowPower = 2.0F;

}  // namespace

Material& StructureLook::Surface::Get() const {
    return renderer->OwnMaterial(slot);
}

void StructureLook::InitMaterials() {
    const ColorContainer& colors = *ColorContainer::Instance();
    for (const OutlinedSurface& outlined : _surfaces.outlined) {
        outlined.surface.Get().SetColor("_OutlineColor", colors.GetDeafultOutlineColor());
        outlined.surface.Get().SetColor("_OutlineColor2", colors.GetSecondOutlineColor());
    }
    SetUnSelected();
}

void StructureLook::SetSelected() {
    ShowSelection(true);
}

void StructureLook::SetUnSelected() {
    ShowSelection(false);
}

void StructureLook::SetFlashAmount(float amount) {
    for (const OutlinedSurface& outlined : _surfaces.outlined) {
        outlined.surface.Get().SetFloat(kFlash, amount);
    }
    // This surface is kept apart from the list because it flashes with the others but gets no
    // outline properties.
    _surfaces.alsoFlashes.Get().SetFloat(kFlash, amount);
}

void StructureLook::ShowSelection(bool selected) {
    for (const auto& [surface, scale] : _surfaces.outlined) {
        // A scale of 0 takes the second outline away; selecting restores the scale kept for each
        // surface, so they can differ in thickness.
        surface.Get().SetFloat("_OutlineScale2", selected ? scale : 0.0F);
    }
    Material& glass = _surfaces.glass.Get();
    // The glass has no outline here, so it signals selection by taking the second outline's colour
    // as its glow.
    glass.SetColor("_GlowColor",
                   selected ? ColorContainer::Instance()->GetSecondOutlineColor() : Color::White());
    glass.SetFloat("_GlowPower", selected ? kGlassSelectGlowPower : kGlassDefaultGlowPower);
}

}  // namespace overcoat
