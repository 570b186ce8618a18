/*
 * Colours a gun's renderers through their property blocks and eases a target point's rotation
 * after the shooter's. `SetTeamColor` paints solids and liquids and sets `_hasColors`; the first
 * frame paints a default only if that has not happened. Selection changes nothing but the scale of
 * the second outline.
 */
#include "weapons/decor/player_gun.h"

#include "paint/colors/color_container.h"
#include "platform/core/time.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {

namespace {

constexpr float kOutlineScale = 0.33F;
constexpr float kHighlightScale = 1.0F;

constexpr float kFollowSpeed = 3.0F;  ///< The share of the remaining turn made a second.
constexpr float kCloseEnough = 0.1F;  ///< Degrees.

}  // namespace

void GunRenderer::SetTeamColor(Team team, bool getOrigin) {
    const ColorContainer& colors = *ColorContainer::Instance();
    const GlowingColor paint = colors.GetPourColor(team, getOrigin);
    const LiquidColor liquid = colors.GetLiquidColor(team, getOrigin);
    for (const Ref<MeshRenderer>& solid : _links.solids) {
        PropertyBlock& properties = solid->Properties();
        paint.ApplyTo(properties);
        properties.SetColor("_OutlineColor", colors.GetDeafultOutlineColor());
        properties.SetFloat("_OutlineScale", kOutlineScale);
        properties.SetColor("_OutlineColor2", colors.GetSecondOutlineColor());
    }
    for (const Ref<MeshRenderer>& tank : _links.liquids) {
        liquid.ApplyTo(tank->Properties());
    }
    // Gives the second outline its starting scale, so repainting a selected gun also removes its
    // highlight.
    SetUnSelected();
    _hasColors = true;
}

void GunRenderer::OnFirstFrame() {
    // Keeps colours that were set before the first frame from being overwritten.
    if (!_hasColors) {
        SetTeamColor(Team::Team1, true);
    }
}

void GunRenderer::SetSelected() {
    SetSecondOutline(kHighlightScale);
}

void GunRenderer::SetUnSelected() {
    SetSecondOutline(0.0F);
}

void GunRenderer::SetSecondOutline(float scale) {
    for (const Ref<MeshRenderer>& solid : _links.solids) {
        solid->Properties().SetFloat("_OutlineScale2", scale);
    }
}

void GunTargetPoint::OnCreate() {
    _rotation = Object().Rotation();
}

void GunTargetPoint::OnFrame() {
    if (Angle(_rotation, _shooter->Rotation()) > kCloseEnough) {
        // Each frame covers a share of what remains, so the turn slows as it closes in. With 50
        // degrees left and a frame of 0.02 seconds the share is 0.06, or about 3 degrees.
        _rotation = Lerp(_rotation, _shooter->Rotation(), Time::Delta() * kFollowSpeed);
    }
    // Set even when no step was made, so that `_rotation` holds against anything else that has
    // turned the object since the last frame.
    Object().SetRotation(_rotation);
}

}  // namespace overcoat
