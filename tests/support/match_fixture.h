#pragma once

#include "paint/team.h"
#include "support/game_fixture.h"

namespace overcoat {

/// A test of the whole game that begins in the menu and plays matches.
class MatchFixture : public GameFixture {
protected:
    void SetUp() override { LaunchToMenu(); }

    /// From the menu to the first frame of play.
    void StartMatch(int arena = 1, const std::string& gun = "Pistol");
    /// Has a team's bots stand where they are and hold their fire, until they die.
    void FreezeBots(Team team);
    /// Hits a team's tower, in the name of a character of another team, until it bursts.
    void BurstTower(Team team);
    /// Bursts every other team's tower, and runs on to the result screen.
    void WinByTowers();
    /// Lets the clock run out in the next frame.
    void EndClock();
};

}  // namespace overcoat
