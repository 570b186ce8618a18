#pragma once

#include <cstdint>
#include <string_view>

namespace overcoat {

class ContentNode;

/// The values are stored in the player's settings, so they never change.
enum class WeaponType : std::int32_t {
    Pistol = 0,
    MachineGun = 1,
    SniperRifle = 2,
    Bazooka = 3,
    Roller = 4,
    Bloblobber = 5,
    GrenadeGun = 6,
    AutomaticRifle = 7,
    ShotGun = 8,
};

inline constexpr int kWeaponTypeCount = 9;

/// The name as it stands above; empty for a value that is none of them.
std::string_view NameOf(WeaponType type);
void ReadContent(const ContentNode& node, WeaponType& type);

}  // namespace overcoat
