#pragma once

namespace overcoat {

/// What the roster tells a character about its strength.
struct ICharacterStats {
    float health = 0.0F;
};

struct PlayerStats : ICharacterStats {};
struct BotStats : ICharacterStats {};

}  // namespace overcoat
