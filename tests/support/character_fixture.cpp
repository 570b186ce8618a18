/*
 * Sets up a match with every team's bots frozen, and lets tests pick a bot, kill a character or
 * paint the live floors.
 */
#include "support/character_fixture.h"

#include "paint/surfaces/paintable_platform.h"

namespace overcoat {

void CharacterFixture::SetUp() {
    MatchFixture::SetUp();
    StartMatch();
    for (const Team team : kTeams) {
        FreezeBots(team);
    }
}

Bot& CharacterFixture::BotOf(Team team, int index) {
    for (const Ref<Bot>& bot : Controller().CurrentBots()) {
        // The index drops only for bots of this team. With index 1, the team's first bot lowers it
        // to 0 and its second is returned.
        if (bot->GetTeam() == team && index-- == 0) {
            return *bot;
        }
    }
    throw std::out_of_range("There is no such bot");
}

void CharacterFixture::Kill(Character& victim, Character& killer) {
    constexpr float kDeadly = 10000.0F;
    victim.HitCharacterByCharacter(kDeadly, killer);
    RunFrames(1);
}

void CharacterFixture::PaintFloor(Team team, Vec3 centre, float radius) {
    for (PaintablePlatform* floor : Scene::FindAll<PaintablePlatform>()) {
        if (floor->IsLive()) {
            floor->DrawByDeath(team, centre, radius);
        }
    }
}

}  // namespace overcoat
