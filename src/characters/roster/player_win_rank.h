#pragma once

#include <algorithm>

#include "platform/scene/component.h"

namespace overcoat {

/// Rises with each win and falls with each loss, never below 1. Bots grow stronger with it.
class PlayerWinRank : public Component {
public:
    int WinRank() const { return _winRank; }
    void SetWinRank(int winRank) { _winRank = std::clamp(winRank, 1, kHighest); }
    void IncreaseWinRank() { SetWinRank(_winRank + 1); }
    void DecreaseWinRank() { SetWinRank(_winRank - 1); }

private:
    /// Out of any player's reach; it keeps sums with a damaged save's rank from overflowing.
    static constexpr int kHighest = 1000000;

    int _winRank = 1;
};

}  // namespace overcoat
