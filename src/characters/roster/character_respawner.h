#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/objects/singleton.h"

namespace overcoat {

class Character;

/// Keeps dead characters until their time to come back.
class CharacterRespawner : public MonoSingleton<CharacterRespawner> {
public:
    explicit CharacterRespawner(float playerRespawnDuration)
        : _playerRespawnDuration(playerRespawnDuration) {}

    void Init(std::function<void(Character&)> onRespawnCharacter);

    /// `duration` is in seconds.
    void RespawnBot(Character& character, float duration);
    void RemoveRespawnBot(const Character& bot);
    /// Hides the player, and brings it back without the respawn screen.
    void RespawnPlayer(Character& character);
    void RemoveRespawnPlayer() { _playerToRespawn.reset(); }

private:
    struct CharacterToRespawn {
        Ref<Character> character;
        float respawnTime = 0.0F;  ///< Seconds to wait.
        float time = 0.0F;         ///< Seconds waited.

        /// Waits one frame; returns whether that was the last.
        bool Advance();
    };

    void OnFrame() override;

    float _playerRespawnDuration;
    std::function<void(Character&)> _onRespawnCharacter;
    std::vector<CharacterToRespawn> _charactersToRespawn;
    std::optional<CharacterToRespawn> _playerToRespawn;
};

}  // namespace overcoat
