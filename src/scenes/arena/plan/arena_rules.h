#pragma once

#include "scenes/arena/plan/arena_plan.h"

namespace overcoat {

/// The distances of the game's tuning that an arena has to fit.
struct ArenaLimits {
    float helpDistance = 0.0F;        ///< Within it of an enemy tower, team mates come to help.
    float deathPaintDistance = 0.0F;  ///< How far a death sweep goes.
};

/// What holds for every arena, the tutorial's too. A broken rule fails `file`.
void CheckArena(const ArenaPlan& plan, const ContentNode& file);

/// What the search screen, the intro and the bots need of the arena of a real match.
void CheckMatchArena(const ArenaPlan& plan, const ContentNode& file, const ArenaLimits& limits);

}  // namespace overcoat
