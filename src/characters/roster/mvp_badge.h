#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace overcoat {

class Character;

/// Keeps the crown on the character of a match with the most kills.
class MvpBadge {
public:
    /// Forgets the last match.
    void Reset();
    void Join(Character& character);
    /// The holder loses the crown, which `Reaward` hands on.
    void Leave(Character& character);
    /// Moves the crown to `killer` if it now leads alone.
    void OnKill(Character& killer);
    /// After its holder left, gives the crown to the first of those with the most kills.
    void Reaward();

private:
    void GiveTo(Character* character);

    std::vector<Ref<Character>> _charactersInGame;
    Ref<Character> _currentMvp;
    int _currentMvpKills = 0;
};

}  // namespace overcoat
