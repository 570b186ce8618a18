#pragma once

#include "platform/scene/component.h"
#include "weapons/weapon_stats.h"

namespace overcoat {

class PlayerWinRank;

/// Works out how hard a gun hits: each level adds a fifth of the damage on its card. Asking for a
/// weapon that has no card, such as the roller, throws.
class WeaponStatsManager : public Component {
public:
    explicit WeaponStatsManager(Ref<PlayerWinRank> winRank) : _winRank(std::move(winRank)) {}

    /// `weaponLevel` is the card's, which counts from 0.
    IWeaponStats GetPlayerWeaponStats(WeaponType type, int weaponLevel) const;
    IWeaponStats GetBotWeaponStats(WeaponType type) const;

    /// `level` counts from 1.
    static IWeaponStats GetWeaponStats(WeaponType type, int level);
    static float CalculateDamage(float defaultDamage, int level);
    /// A level that follows the player's win rank, with a random spread.
    static int DrawBotLevel(int winRank);

private:
    Ref<PlayerWinRank> _winRank;
};

}  // namespace overcoat
