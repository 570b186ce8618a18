#pragma once

#include "weapons/weapon_type.h"

namespace overcoat {

/// What a weapon's level decides. A weapon takes only the stats of its own kind.
struct IWeaponStats {
    WeaponType kind = WeaponType::Pistol;
    float damage = 0.0F;
};

}  // namespace overcoat
