#pragma once

#include <array>
#include <memory>
#include <vector>

#include "progression/track/battle_pass_item.h"

namespace overcoat {

using TrackItems = std::vector<std::unique_ptr<BattlePassItem>>;

/// What the track is made of. The cups, leagues and order of rewards follow fixed formulas.
struct TrackPlan {
    /// Items before the endless one, which has this index.
    static constexpr int kLevelCount = 84;

    /// 0 is a loot box, 0 to 3 recur, and 8 to 10 are guns.
    std::array<BattlePassRevardSO, 11> revards;
    /// Each stands for three leagues.
    std::array<ui::SpriteRef, 7> leagueSprites;

    /// All 85, each linked to the next.
    TrackItems BuildItems() const;
};

}  // namespace overcoat
