#pragma once

#include <memory>
#include <string>

#include "platform/content/content_node.h"
#include "weapons/cards/gun_so.h"

namespace overcoat {

/// The weapon's file in `assets/tuning/weapons/`.
ContentNode GunTuning(WeaponType type);
/// The name of the weapon's model, such as "guns/sniper_rifle".
std::string GunModel(WeaponType type);
/// The weapon's card for the loot table, with the damage and the ratings of its tuning.
std::unique_ptr<GunSO> MakeGunCard(WeaponType type, ItemSO::Look look);

}  // namespace overcoat
