#pragma once

namespace overcoat {

/// The player's cups and claims, stored with every change.
class PlayerBattlePass {
public:
    int CupCount() const { return _cupCount; }
    /// Takes the new total.
    void SetCupCount(int total);
    static void BuyItemIndex(int index);

private:
    int _cupCount = 0;
};

}  // namespace overcoat
