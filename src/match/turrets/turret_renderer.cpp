/*
 * Colours a turret for its team or as neutral. Both ways end in `Tint`, which writes the body's
 * colour and glow and the look of the paint.
 */
#include "match/turrets/turret_renderer.h"

#include "paint/colors/color_container.h"
#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {
namespace {

constexpr float kSecondOutlineScale = 4.2F;
constexpr float kSecondOutlineNojkaScale = 9.4F;

}  // namespace

// The numbers are material slots of the main renderer, so the model has to keep their order. Slot
// 0 is both outlined and tinted through `_body`.
TurretRenderer::TurretRenderer(const Links& links)
    : StructureLook({.outlined = {{{links.mainRenderer, 0}, kSecondOutlineScale},
                                  {{links.mainRenderer, 1}, kSecondOutlineScale},
                                  {{links.nijkaRenderer}, kSecondOutlineNojkaScale}},
                     .alsoFlashes = {links.paintRenderer},
                     .glass = {links.mainRenderer, 2}}),
      _body{links.mainRenderer, 0},
      _paint{links.paintRenderer} {}

void TurretRenderer::SetNeutralColor() {
    // One colour fills the body, its glow and all three parts of the paint, so nothing of the last
    // owner's stays.
    const Color slate = ColorContainer::Instance()->GetDeathPaintColor();
    Tint({slate, slate}, {slate, slate, slate});
}

void TurretRenderer::SetColor(Team team) {
    const ColorContainer& colors = *ColorContainer::Instance();
    Tint(colors.GetPourColor(team), colors.GetLiquidColor(team));
}

void TurretRenderer::Tint(const GlowingColor& body, const LiquidColor& paint) {
    _body.Get().SetColor("_Color", body.color);
    _body.Get().SetColor("_GlowColor", body.glowColor);
    paint.ApplyTo(_paint.Get());
}

}  // namespace overcoat
