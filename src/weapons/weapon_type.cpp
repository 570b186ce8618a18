/*
 * Converts weapon types to names and reads them from content, both through one table.
 */
#include "weapons/weapon_type.h"

#include <array>

#include "platform/content/content_node.h"

namespace overcoat {

namespace {

// Indexed by the value of `WeaponType`, so the order must match the enum; a swapped pair would
// mislabel both.
constexpr std::array<std::string_view, kWeaponTypeCount> kNames = {
    "Pistol",     "MachineGun", "SniperRifle",    "Bazooka", "Roller",
    "Bloblobber", "GrenadeGun", "AutomaticRifle", "ShotGun"};

}  // namespace

std::string_view NameOf(WeaponType type) {
    const auto index = static_cast<std::size_t>(type);
    // A value outside the table gives an empty name instead of reading past its end.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

void ReadContent(const ContentNode& node, WeaponType& type) {
    type = node.AsEnum<WeaponType>({kNames.begin(), kNames.end()});
}

}  // namespace overcoat
