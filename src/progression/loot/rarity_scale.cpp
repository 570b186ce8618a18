/*
 * Turns a list of ranks into cumulative bounds once, then finds a roll's rank by the first range
 * that holds it.
 */
#include "progression/loot/rarity_scale.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace overcoat {
namespace {

bool IsInRange(float value, float min, float max) {
    return min <= value && value < max;
}

}  // namespace

RarityScale::RarityScale(std::vector<int> ranks) : _rarnessIndexes(std::move(ranks)) {
    std::ranges::sort(_rarnessIndexes);
    _rarnessIndexes.erase(std::ranges::unique(_rarnessIndexes).begin(), _rarnessIndexes.end());
    const std::size_t count = _rarnessIndexes.size();
    if (count < 2) {
        throw std::invalid_argument("A rarity scale needs at least two ranks");
    }

    // Three ranks start at 33 each. The last is halved to 16.5, the middle becomes 24.75 and the
    // first 57.75, giving bounds of 57.75, 82.5 and 99.
    std::vector<float> shares(count, static_cast<float>(kRolls / static_cast<int>(count)));
    shares.back() /= 2.0F;
    for (std::size_t i = count - 2; i > 0; --i) {
        shares[i] = (shares[i] + shares[i + 1]) / 2.0F;
    }
    shares[0] += shares[1];
    std::partial_sum(shares.begin(), shares.end(), std::back_inserter(_onRange));
}

int RarityScale::FindRarnessByDropChance(int roll) const {
    for (std::size_t i = 0; i < _onRange.size(); ++i) {
        if (IsInRange(static_cast<float>(roll), i > 0 ? _onRange[i - 1] : 0.0F, _onRange[i])) {
            return _rarnessIndexes[i];
        }
    }
    // Reached by roll 99 when there are three ranks; 0 is returned even if no such rank is listed.
    return 0;
}

}  // namespace overcoat
