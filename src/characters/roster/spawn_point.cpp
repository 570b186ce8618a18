/*
 * Spreads a team's characters sideways from their spawn point, along its right axis.
 */
#include "characters/roster/spawn_point.h"

#include <array>

namespace overcoat {

namespace {

constexpr float kPlaceSpacing = 2.1F;
constexpr std::array<float, PlayerPoint::kPlaces> kSpawnOffset = {0.0F, 1.0F, -1.0F, 2.0F, -2.0F};

}  // namespace

Vec3 PlayerPoint::PlacePosition(int place) const {
    if (!_randomizePosition) {
        return Position();
    }
    // Place 3 lies 2 * 2.1 = 4.2 units to the right; a place outside 0 to 4 throws.
    return Position() +
           Right() * (kPlaceSpacing * kSpawnOffset.at(static_cast<std::size_t>(place)));
}

}  // namespace overcoat
