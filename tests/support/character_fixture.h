#pragma once

#include "characters/bot/bot.h"
#include "characters/model/character_healt.h"
#include "characters/player/player.h"
#include "characters/roster/characters_controller.h"
#include "support/match_fixture.h"

namespace overcoat {

/// A running match in which the bots stand still and hold their fire, until they respawn.
class CharacterFixture : public MatchFixture {
protected:
    void SetUp() override;

    static CharactersController& Controller() { return The<CharactersController>(); }
    static Player& ThePlayer() { return Controller().GetPlayer(); }
    /// The team's bots count from 0.
    static Bot& BotOf(Team team, int index = 0);
    static float HealthOf(const Character& character) {
        return character.GetHealth().CurrentHealth();
    }

    /// Deals a deadly hit, and runs the frame in which the victim notices.
    void Kill(Character& victim, Character& killer);
    /// Paints every floor within `radius` of `centre`.
    static void PaintFloor(Team team, Vec3 centre, float radius);
};

}  // namespace overcoat
