/*
 * Writes team colours, outlines and the hit flash to the parts of a character's model. Liquid and
 * glass take their values as renderer properties, the bag through its own material, and the skins
 * in either way. Two outline scales exist side by side: a constant one set along with the team
 * colour, and a second one that is above zero only while the character is selected.
 */
#include "characters/look/character_renderer.h"

#include "paint/colors/color_container.h"
#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {

namespace {

constexpr float kGlassSelectGlowPower = 1.73F;
constexpr float kGlassDefaultGlowPower = 3.02F;
constexpr float kHighlightOutlineScale = 0.3F;
constexpr float kDefaultOutlineScale = 0.07F;
constexpr PropertyId kFlash = "_Flash";
/// A skin's later materials, its trimmings, keep their colour in a flash.
constexpr std::size_t kFlashingSkinMaterials = 2;

}  // namespace

// Giving a team also drops the highlight, so a selected character has to be selected again
// afterwards.
void CharacterRenderer::UpdateTeamColor(Team team, bool getOrigin) {
    const ColorContainer& colors = *ColorContainer::Instance();
    BagMaterial().SetColor("_Color", colors.GetCharacterColor(team, getOrigin));
    colors.GetLiquidColor(team, getOrigin).ApplyTo(_links.liquid->Properties());
    SetOutlined("_OutlineScale", kDefaultOutlineScale);

    SetUnSelected();
    _hasColors = true;
}

void CharacterRenderer::SetSelected() {
    SetHighlight(ColorContainer::Instance()->GetSelectOutlineColor(), kGlassSelectGlowPower,
                 kHighlightOutlineScale);
}

void CharacterRenderer::SetUnSelected() {
    SetHighlight(ColorContainer::Instance()->GetDeafultOutlineColor(), kGlassDefaultGlowPower,
                 0.0F);
}

void CharacterRenderer::SetFlashAmount(float amount) {
    for (const Ref<Renderer>& skin : _links.skins) {
        FlashSkin(*skin, amount);
    }
    BagMaterial().SetFloat(kFlash, amount);
    _links.liquid->Properties().SetFloat(kFlash, amount);
}

void CharacterRenderer::OnFirstFrame() {
    // A team given before the first frame must not be overwritten by this fallback, which takes
    // Team1 as the index of a colour set.
    if (!_hasColors) {
        UpdateTeamColor(Team::Team1, true);
    }
}

void CharacterRenderer::SetHighlight(Color glow, float glowPower, float outlineWidth) {
    _links.glass->Properties().SetColor("_GlowColor", glow);
    _links.glass->Properties().SetFloat("_GlowPower", glowPower);
    SetOutlined("_OutlineScale2", outlineWidth);
}

// A skin of one or two materials keeps them shared.
void CharacterRenderer::FlashSkin(Renderer& skin, float amount) {
    // Renderer properties reach every material of a skin, which suits a flash only when all of
    // them take part. With five materials, slots 0 and 1 are written through materials of their
    // own, and slots 2 to 4 keep their colour.
    if (skin.MaterialCount() <= kFlashingSkinMaterials) {
        skin.Properties().SetFloat(kFlash, amount);
        return;
    }
    for (std::size_t slot = 0; slot < kFlashingSkinMaterials; ++slot) {
        skin.OwnMaterial(slot).SetFloat(kFlash, amount);
    }
}

Material& CharacterRenderer::BagMaterial() const {
    return _links.bag->OwnMaterial();
}

void CharacterRenderer::SetOutlined(PropertyId id, float value) const {
    BagMaterial().SetFloat(id, value);
    for (const Ref<Renderer>& skin : _links.skins) {
        skin->Properties().SetFloat(id, value);
    }
}

}  // namespace overcoat
