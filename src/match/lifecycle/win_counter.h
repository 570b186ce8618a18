#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// The player's total of won matches, which unlocks some skins.
class WinCounter : public Component {
public:
    int WinsCount() const { return _winsCount; }
    void IncreaseWinsCount() { ++_winsCount; }
    void SetWinsCount(int winsCount) { _winsCount = winsCount; }

private:
    int _winsCount = 0;
};

}  // namespace overcoat
