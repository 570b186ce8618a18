#pragma once

#include <vector>

namespace overcoat {

/// Shares a roll of 0..99 out among rarity ranks, the largest share to the lowest rank.
class RarityScale {
public:
    static constexpr int kRolls = 100;

    /// `ranks` may repeat and be in any order; throws unless at least two differ.
    explicit RarityScale(std::vector<int> ranks);

    /// Rank 0 for the top rolls that are left over when the ranks do not divide 100.
    int FindRarnessByDropChance(int roll) const;

private:
    std::vector<int> _rarnessIndexes;  ///< Distinct, ascending.
    std::vector<float> _onRange;       ///< The upper bound of each rank's rolls.
};

}  // namespace overcoat
