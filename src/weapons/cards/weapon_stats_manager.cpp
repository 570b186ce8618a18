#include "weapons/cards/weapon_stats_manager.h"

#include "characters/roster/player_win_rank.h"
#include "platform/math/random.h"
#include "weapons/cards/gun_so.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {

namespace {

constexpr float kGainPerLevel = 0.2F;

// From the third rank on, bots gain two levels in every eight ranks: one at the start of the eight
// and one for their last two.
constexpr int kFirstRisingRank = 3;
constexpr int kRanksPerRound = 8;
constexpr int kLateRank = 6;
constexpr int kLowestSpread = -2;
constexpr int kHighestSpread = 1;

}  // namespace

IWeaponStats WeaponStatsManager::GetPlayerWeaponStats(WeaponType type, int weaponLevel) const {
    return GetWeaponStats(type, weaponLevel + 1);
}

IWeaponStats WeaponStatsManager::GetBotWeaponStats(WeaponType type) const {
    return GetWeaponStats(type, DrawBotLevel(_winRank->WinRank()));
}

IWeaponStats WeaponStatsManager::GetWeaponStats(WeaponType type, int level) {
    const auto defaultDamage = static_cast<float>(WeaponManager::CardOf(type).DefaultDamage());
    return {type, CalculateDamage(defaultDamage, level)};
}

float WeaponStatsManager::CalculateDamage(float defaultDamage, int level) {
    return defaultDamage * kGainPerLevel * static_cast<float>(level - 1) + defaultDamage;
}

int WeaponStatsManager::DrawBotLevel(int winRank) {
    int level = 1;
    if (const int rank = winRank - kFirstRisingRank; rank >= 0) {
        level += 1 + 2 * (rank / kRanksPerRound) + (rank % kRanksPerRound >= kLateRank ? 1 : 0);
    }
    return std::max(1, level + Random::Range(kLowestSpread, kHighestSpread + 1));
}

}  // namespace overcoat
