#pragma once

#include "platform/core/ref.h"
#include "weapons/weapon_type.h"

namespace overcoat {

class Character;

/// A character's wait between two shots. Only the charge weapons start it.
class WeaponRecharge {
public:
    virtual ~WeaponRecharge() = default;

    bool IsRecharged() const { return _isRecharged; }

    void SetWeaponType(WeaponType type) { _weaponType = type; }
    /// Seconds. Also ends a wait that is under way.
    void SetRechargeDuration(float duration);
    /// Starts the wait.
    virtual void OnShoot();
    /// Ends the wait without a sound.
    virtual void ToDefault();
    /// The frame step.
    void TryRechrge();

protected:
    WeaponRecharge() = default;

    virtual void OnRecharging() {}
    virtual void Recharge();

    /// How much of the wait is over, in 0..1.
    float Progress() const;
    WeaponType GetWeaponType() const { return _weaponType; }

private:
    float _rechargeDuration = 0.0F;
    float _rechargeTime = 0.0F;  ///< Seconds still to wait.
    bool _isRecharged = true;
    WeaponType _weaponType = WeaponType::Pistol;
};

/// Shows the wait on the player's info bar, and tells of its end by sound and vibration.
class PlayerWeaponRecharge final : public WeaponRecharge {
public:
    explicit PlayerWeaponRecharge(Character& player);

    void OnShoot() override;
    void ToDefault() override;

private:
    void OnRecharging() override;
    void Recharge() override;

    Ref<Character> _player;
};

/// A bot's wait, which nobody sees.
class BotWeaponRecharge final : public WeaponRecharge {};

}  // namespace overcoat
