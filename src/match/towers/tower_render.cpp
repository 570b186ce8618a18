/*
 * Lists which materials of the tower get outlines, flash or count as glass, and recolours the
 * owner's parts. Tower calls InitMaterials before SetColor.
 */
#include "match/towers/tower_render.h"

#include "paint/colors/color_container.h"
#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {
namespace {

constexpr float kSecondOutlineScale = 2.2F;

}  // namespace

TowerRender::TowerRender(const Links& links)
    : StructureLook({.outlined = {{{links.towerRenderer, 0}, kSecondOutlineScale},
                                  {{links.towerRenderer, 1}, kSecondOutlineScale},
                                  {{links.flagHandleRenderer}, kSecondOutlineScale}},
                     .alsoFlashes = {links.flagRenderer},
                     .glass = {links.glassRenderer}}),
      _trim{links.towerRenderer, 1},
      _flag{links.flagRenderer} {}

// The body's first material, the pole and the glass keep their colours whoever owns the tower.
void TowerRender::SetColor(Team team) {
    const GlowingColor pour = ColorContainer::Instance()->GetPourColor(team);
    _trim.Get().SetColor("_Color", pour.color);
    _trim.Get().SetColor("_GlowColor", pour.glowColor);
    _flag.Get().SetColor("_Color", pour.color);
}

}  // namespace overcoat
