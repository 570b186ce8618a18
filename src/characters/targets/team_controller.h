#pragma once

#include "paint/team.h"

namespace overcoat {

class Character;

/// Characters by team, for ending a whole team at once.
class TeamController {
public:
    static void AddCharacterToTeam(Character& character);
    /// Calls `KillCompletely` on the team's characters and forgets them.
    static void KillTeamCompletely(Team team);
};

}  // namespace overcoat
