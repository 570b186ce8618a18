#pragma once

#include "weapons/input/weapon_input_handler.h"
#include "weapons/weapon.h"

namespace overcoat {

/// A weapon that fires for as long as its trigger is held.
class HoldWeapon : public Weapon {
public:
    virtual void StartShoot();
    /// What is in the air flies on.
    virtual void StopShoot();

    void DeactivateWeapon() override;

protected:
    using Weapon::Weapon;

    /// Ends the owner's shooting loop, if one is playing.
    void StopLoopSound() const;

private:
    std::unique_ptr<IWeaponInputHandler> MakeInputHandler() override;
    std::unique_ptr<WeaponAI> MakeAI(Bot& bot) override;
};

/// Holds the trigger from the start of a drag to its end.
class HoldInputHandler : public IWeaponInputHandler {
public:
    explicit HoldInputHandler(HoldWeapon& weapon) : _weapon(weapon) {}

    void OnStartDrag() override { _weapon->StartShoot(); }
    void OnStopDrag() override { _weapon->StopShoot(); }

protected:
    Ref<HoldWeapon> _weapon;
};

}  // namespace overcoat
