/*
 * Both kinds of character share one linear health formula and differ in where the level comes
 * from: the player's is fixed by the upgrade, a bot's is drawn anew on each call.
 */
#include "characters/roster/charcter_stats_manager.h"

#include "characters/roster/player_win_rank.h"
#include "platform/math/random.h"
#include "weapons/cards/item_so.h"

namespace overcoat {

namespace {

constexpr float kGainPerLevel = 0.2F;
constexpr int kWinRanksPerLevel = 8;
constexpr int kBotLevelSpread = 2;  ///< From two levels below to one above.

}  // namespace

void CharcterStatsManager::Settings::Check(const ContentNode& node) const {
    node["defaultHealth"].Require(defaultHealth > 1.0F, "must be above 1, which counts as dead");
}

ICharacterStats CharcterStatsManager::GetCharacterStats(bool isPlayer) const {
    if (isPlayer) {
        return PlayerStats{{GetHealthOfLevel(_links.playerSO->GetLevel() + 1)}};
    }
    // Ranks 1 to 6 give level 1, rank 7 gives 2 and rank 15 gives 3.
    const int usualLevel = (_links.winRank->WinRank() + 1) / kWinRanksPerLevel + 1;
    const int level = usualLevel + Random::Range(-kBotLevelSpread, kBotLevelSpread);
    // At usual level 1 the draw can reach -1, which would put health below the base.
    return BotStats{{GetHealthOfLevel(std::max(level, 1))}};
}

float CharcterStatsManager::GetHealthOfLevel(int level) const {
    const float base = _settings.defaultHealth;
    return base + base * kGainPerLevel * static_cast<float>(level - 1);
}

}  // namespace overcoat
