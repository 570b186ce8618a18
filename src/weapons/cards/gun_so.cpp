/*
 * Converts card ratings to and from text through shared name tables, and reports gun upgrades to
 * analytics.
 */
#include "weapons/cards/gun_so.h"

#include <array>

#include "services/events/analitycs.h"

namespace overcoat {

namespace {

// Names are looked up by enumerator value, so their order must match the enums; content is read
// with the same spellings.
constexpr std::array<std::string_view, 3> kStrengthNames = {"Low", "Medium", "Hight"};
constexpr std::array<std::string_view, 3> kSpeedNames = {"Slow", "Medium", "Fast"};

}  // namespace

std::string_view NameOf(Strength strength) {
    return kStrengthNames.at(static_cast<std::size_t>(strength));
}

std::string_view NameOf(Speed speed) {
    return kSpeedNames.at(static_cast<std::size_t>(speed));
}

void ReadContent(const ContentNode& node, Strength& strength) {
    strength = node.AsEnum<Strength>({kStrengthNames.begin(), kStrengthNames.end()});
}

void ReadContent(const ContentNode& node, Speed& speed) {
    speed = node.AsEnum<Speed>({kSpeedNames.begin(), kSpeedNames.end()});
}

void GunSO::Upgrade() {
    // The level rises first, so an upgrade from 0 is reported as 1.
    ItemSO::Upgrade();
    Analitycs::WeaponUpgraded(GetWeaponType(), GetLevel());
}

}  // namespace overcoat
