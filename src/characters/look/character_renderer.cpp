#include "characters/look/character_renderer.h"

#include "paint/colors/color_container.h"
#include "platform/render/components/renderer.h"

namespace overcoat {

namespace {

constexpr float kGlassSelectGlowPower = 1.73F;
constexpr float kGlassDefaultGlowPower = 3.02F;
constexpr float kHighlightOutlineScale = 0.3F;

}  // namespace

void CharacterRenderer::UpdateTeamColor(Team team, bool getOrigin) {
    const ColorContainer& colors = *ColorContainer::Instance();
    _links.solids.SetColor("_Color", colors.GetCharacterColor(team, getOrigin));
    colors.GetLiquidColor(team, getOrigin).ApplyTo(_links.liquid->Properties());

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
    _links.solids.SetFloat("_Flash", amount);
    _links.liquid->Properties().SetFloat("_Flash", amount);
}

void CharacterRenderer::OnFirstFrame() {
    if (!_hasColors) {
        UpdateTeamColor(Team::Team1, true);
    }
}

void CharacterRenderer::SetHighlight(Color glow, float glowPower, float outlineWidth) {
    _links.glass->Properties().SetColor("_GlowColor", glow);
    _links.glass->Properties().SetFloat("_GlowPower", glowPower);
    _links.solids.SetFloat("_OutlineScale2", outlineWidth);
}

}  // namespace overcoat
