#pragma once

#include "paint/team.h"

namespace overcoat {

class Turret;

/// The run's registry of turrets that can be emptied team by team.
class TurretsController {
public:
    /// Does nothing for a turret that is registered already.
    static void AddTurret(Turret& turret);
    static void EmptyTeamTurrets(Team team);
};

}  // namespace overcoat
