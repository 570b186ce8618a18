/*
 * Tracks the characters of a match and hands a single crown between them, comparing kill counts
 * with the one the holder had when last crowned.
 */
#include "characters/roster/mvp_badge.h"

#include "characters/model/character.h"

namespace overcoat {

void MvpBadge::Reset() {
    _charactersInGame.clear();
    GiveTo(nullptr);
}

void MvpBadge::Join(Character& character) {
    _charactersInGame.emplace_back(character);
}

void MvpBadge::Leave(Character& character) {
    std::erase(_charactersInGame, &character);
    if (_currentMvp == &character) {
        GiveTo(nullptr);
    }
}

void MvpBadge::OnKill(Character& killer) {
    // A shot can land after its shooter's team is out.
    const bool isInGame =
        std::count(_charactersInGame.begin(), _charactersInGame.end(), &killer) > 0;
    // A tie leaves the crown where it is, and with no holder the bar is 0, so it takes at least
    // one kill.
    if (isInGame && killer.KillsAmount() > _currentMvpKills) {
        GiveTo(&killer);
    }
}

void MvpBadge::Reaward() {
    for (const Ref<Character>& character : _charactersInGame) {
        OnKill(*character);
    }
}

void MvpBadge::GiveTo(Character* character) {
    if (_currentMvp) {
        _currentMvp->CharacterIsMVP(false);
    }
    _currentMvp = character;
    // A holder that kills again passes through here too, which raises the bar.
    _currentMvpKills = character != nullptr ? character->KillsAmount() : 0;
    if (_currentMvp) {
        _currentMvp->CharacterIsMVP(true);
    }
}

}  // namespace overcoat
