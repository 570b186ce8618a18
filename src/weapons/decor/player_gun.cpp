#include "weapons/decor/player_gun.h"

#include <array>

#include "paint/colors/color_container.h"
#include "platform/core/time.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {

namespace {

constexpr std::array<std::size_t, 2> kPaintSlots = {0, 2};
constexpr float kOutlineScale = 0.33F;
constexpr float kHighlightScale = 1.0F;

constexpr float kFollowSpeed = 3.0F;  ///< The share of the remaining turn made a second.
constexpr float kCloseEnough = 0.1F;  ///< Degrees.

}  // namespace

GunRenderer::GunRenderer(MeshRenderer& meshRenderer) : _meshRenderer(meshRenderer) {}

void GunRenderer::SetTeamColor(Team team) {
    const ColorContainer& colors = *ColorContainer::Instance();
    for (const std::size_t slot : kPaintSlots) {
        colors.GetPourColor(team).ApplyTo(_meshRenderer->OwnMaterial(slot));
    }
    PropertyBlock& allMaterials = _meshRenderer->Properties();
    allMaterials.SetColor("_OutlineColor", colors.GetDeafultOutlineColor());
    allMaterials.SetFloat("_OutlineScale", kOutlineScale);
    allMaterials.SetColor("_OutlineColor2", colors.GetSecondOutlineColor());
    SetUnSelected();
}

void GunRenderer::SetSelected() {
    _meshRenderer->Properties().SetFloat("_OutlineScale2", kHighlightScale);
}

void GunRenderer::SetUnSelected() {
    _meshRenderer->Properties().SetFloat("_OutlineScale2", 0.0F);
}

void GunTargetPoint::OnCreate() {
    _rotation = Object().Rotation();
}

void GunTargetPoint::OnFrame() {
    if (Angle(_rotation, _shooter->Rotation()) > kCloseEnough) {
        _rotation = Lerp(_rotation, _shooter->Rotation(), Time::Delta() * kFollowSpeed);
    }
    Object().SetRotation(_rotation);
}

}  // namespace overcoat
