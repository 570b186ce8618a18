/*
 * Counts down the wait after a shot and reports it to the player. `OnShoot` starts the wait,
 * `TryRechrge` must then run each frame, and `Recharge` ends it. The player's version overrides
 * these steps, calling the base first so that the state has changed before the info bar does.
 */
#include "weapons/weapon_recharge.h"

#include "characters/model/character.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/sound/vibration_controller.h"
#include "match/overlays/info_bar.h"
#include "platform/core/time.h"

namespace overcoat {

void WeaponRecharge::SetRechargeDuration(float duration) {
    _rechargeDuration = duration;
    // Virtual, so for the player this also hides the bar.
    ToDefault();
}

void WeaponRecharge::OnShoot() {
    _isRecharged = false;
    _rechargeTime = _rechargeDuration;
}

void WeaponRecharge::ToDefault() {
    _isRecharged = true;
    _rechargeTime = 0.0F;
}

void WeaponRecharge::TryRechrge() {
    if (_isRecharged) {
        return;
    }
    // Clamping to 0 makes the exact comparison below reliable.
    _rechargeTime = std::max(_rechargeTime - Time::Delta(), 0.0F);
    // Comes before the end is handled, so the player's bar is set to full before it is hidden.
    OnRecharging();
    if (_rechargeTime == 0.0F) {
        Recharge();
    }
}

void WeaponRecharge::Recharge() {
    _isRecharged = true;
}

float WeaponRecharge::Progress() const {
    // With 0.5 of 2 seconds left this is 0.75. A duration of 0 counts as finished, which avoids
    // dividing by zero.
    return _rechargeDuration > 0.0F ? 1.0F - _rechargeTime / _rechargeDuration : 1.0F;
}

PlayerWeaponRecharge::PlayerWeaponRecharge(Character& player) : _player(player) {}

void PlayerWeaponRecharge::OnShoot() {
    WeaponRecharge::OnShoot();
    _player->GetInfoBar().ShowRechargeField();
}

void PlayerWeaponRecharge::ToDefault() {
    WeaponRecharge::ToDefault();
    _player->GetInfoBar().HideRechargeField();
}

void PlayerWeaponRecharge::OnRecharging() {
    _player->GetInfoBar().SetRechargeAmount(Progress());
}

void PlayerWeaponRecharge::Recharge() {
    WeaponRecharge::Recharge();
    _player->GetInfoBar().HideRechargeField();
    SoundController::Sounds()->PlayRechargedSound(GetWeaponType());
    VibrationController::Instance()->VibrateShort();
}

}  // namespace overcoat
