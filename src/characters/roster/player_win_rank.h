#pragma once

#include <algorithm>

#include "platform/scene/component.h"

namespace overcoat {

/// Rises with each win and falls with each loss, never below 1. Bots grow stronger with it.
class PlayerWinRank : public Component {
public:
    int WinRank() const { return _winRank; }
    void SetWinRank(int winRank) { _winRank = std::max(winRank, 1); }
    void IncreaseWinRank();
    void DecreaseWinRank() { SetWinRank(_winRank - 1); }

private:
    int _winRank = 1;
};

}  // namespace overcoat
