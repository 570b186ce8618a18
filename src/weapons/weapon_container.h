#pragma once

#include <array>

#include "platform/scene/component.h"
#include "weapons/weapon_type.h"

namespace overcoat {

class Weapon;

/// The nine weapons that a character carries, of which at most one is switched on.
class WeaponContainer : public Component {
public:
    /// In the order of `WeaponType`.
    using Weapons = std::array<Ref<Weapon>, kWeaponTypeCount>;

    explicit WeaponContainer(Weapons weapons) : _weapons(std::move(weapons)) {}

    /// Puts the current weapon away first, even when it is the one asked for.
    Weapon& EnableWeapon(WeaponType type);
    /// Does nothing when no weapon is out.
    void DisableWeapon();

private:
    Weapons _weapons;
    Ref<Weapon> _currentWeapon;
};

}  // namespace overcoat
