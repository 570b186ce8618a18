/*
 * Files characters in a shared map under the team they have when added; a later change of team
 * does not move them.
 */
#include "characters/targets/team_controller.h"

#include <map>
#include <vector>

#include "characters/model/character.h"
#include "platform/core/runtime.h"

namespace overcoat {

namespace {

struct TeamData {
    std::map<Team, std::vector<Ref<Character>>> characters;
};

}  // namespace

void TeamController::AddCharacterToTeam(Character& character) {
    Runtime::Service<TeamData>().characters[character.GetTeam()].emplace_back(character);
}

void TeamController::KillTeamCompletely(Team team) {
    // The entry leaves the map before the loop, so a character registered during a kill cannot
    // disturb the list being walked.
    if (const auto entry = Runtime::Service<TeamData>().characters.extract(team)) {
        for (const Ref<Character>& character : entry.mapped()) {
            character->KillCompletely();
        }
    }
}

}  // namespace overcoat
