/*
 * Passes a character's name, flag, health and recharge on to the widgets above it, and turns the
 * bar towards the level camera after each frame's updates.
 */
#include "match/overlays/info_bar.h"

#include "match/cameras/cameras_controller.h"
#include "paint/colors/color_container.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace overcoat {
namespace {

// World units.
constexpr float kFlagAllowance = 0.3F;
// 1.16 / 0.05 puts the name 23.2 canvas units up.
constexpr float kNameHeight = 1.16F;

constexpr float kYaw = 90.0F;  ///< Degrees: towards the camera's side of the arena.

}  // namespace

void InfoBar::SetTeam(Team team) {
    const InfoColor colors = ColorContainer::Instance()->GetInfoColor(team);
    _links.bar->SetColor(colors.barColor);
    _links.playerName->SetColor(colors.nameColor);
    DisableMVP();
}

void InfoBar::SetName(const std::string& name) {
    _links.playerName->SetPlainText(name);
    // Has to follow the new text, since the offset depends on its rendered width.
    CenterNameAndFlag();
}

void InfoBar::SetFlag(const ui::SpriteRef& flag) {
    _links.flag->SetSprite(flag);
}

void InfoBar::SetHeathAmount(int amount) {
    _links.healthText->SetText(std::to_string(amount));
}

void InfoBar::SetFillAmount(float amount) {
    _links.bar->SetFillAmount(amount);
}

void InfoBar::EnableMVP() {
    _links.mvp->SetActive(true);
}

void InfoBar::DisableMVP() {
    _links.mvp->SetActive(false);
}

void InfoBar::ShowRechargeField() {
    SetRechargeAmount(0.0F);
    _links.rechargeField->SetActive(true);
}

void InfoBar::SetRechargeAmount(float amount) {
    _links.recharge->SetFillAmount(amount);
}

void InfoBar::HideRechargeField() {
    _links.rechargeField->SetActive(false);
}

void InfoBar::OnAfterFrame() {
    const Vec3 camera = CamerasController::Cameras()->GetLevelCameraTransform().Position();
    // Only the pitch of the direction to the camera is used; with the yaw fixed, bars across the
    // arena stay parallel.
    const float pitch = Quat::LookRotation(camera - Object().Position()).EulerAngles().x;
    Object().SetEulerAngles({pitch, kYaw, 0.0F});
}

void InfoBar::CenterNameAndFlag() {
    // The allowance is 0.3 / 0.05 = 6 canvas units, so a name 40 wide gives 46 and moves the group
    // to x = -23.
    const float width = _links.playerName->RenderedSize().x + kFlagAllowance / kWorldUnitsPerUnit;
    _links.nameAndFlag->SetLocalPosition({-width / 2.0F, kNameHeight / kWorldUnitsPerUnit, 0.0F});
}

}  // namespace overcoat
