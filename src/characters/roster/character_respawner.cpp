/*
 * Counts the waiting time of dead characters and hands those that are due to the callback from
 * `Init`. Bots wait in a list; the player has a single slot, so another request for it starts the
 * wait afresh.
 */
#include "characters/roster/character_respawner.h"

#include "characters/model/character.h"
#include "platform/core/time.h"

namespace overcoat {

bool CharacterRespawner::CharacterToRespawn::Advance() {
    time += Time::Delta();
    return time >= respawnTime;
}

void CharacterRespawner::Init(std::function<void(Character&)> onRespawnCharacter) {
    _onRespawnCharacter = std::move(onRespawnCharacter);
}

void CharacterRespawner::RespawnBot(Character& character, float duration) {
    _charactersToRespawn.push_back({character, duration});
}

void CharacterRespawner::RemoveRespawnBot(const Character& bot) {
    std::erase_if(_charactersToRespawn,
                  [&](const CharacterToRespawn& entry) { return entry.character == &bot; });
}

void CharacterRespawner::RespawnPlayer(Character& character) {
    character.Object().SetActive(false);
    _playerToRespawn = CharacterToRespawn{character, _playerRespawnDuration};
}

void CharacterRespawner::OnFrame() {
    // The due ones are gathered first, because removing entries or queueing new ones from the
    // callback would invalidate the loop over the list.
    std::vector<Ref<Character>> due;
    for (CharacterToRespawn& entry : _charactersToRespawn) {
        if (entry.Advance()) {
            due.push_back(entry.character);
        }
    }
    if (_playerToRespawn && _playerToRespawn->Advance()) {
        due.push_back(_playerToRespawn->character);
        RemoveRespawnPlayer();
    }
    for (const Ref<Character>& character : due) {
        // Comes before the callback, so that an entry queued by the callback itself survives. For
        // the player it finds nothing to remove.
        RemoveRespawnBot(*character);
        _onRespawnCharacter(*character);
    }
}

}  // namespace overcoat
