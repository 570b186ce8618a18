/*
 * Gives match tests their shortcuts: start a match, freeze bots, burst towers and end the clock,
 * partly by script commands and partly by calls on the game's own objects.
 */
#include "support/match_fixture.h"

#include "characters/bot/agent_controller.h"
#include "characters/bot/bot.h"
#include "characters/bot/bot_target.h"
#include "characters/player/player.h"
#include "characters/roster/characters_controller.h"
#include "match/lifecycle/level_timer.h"
#include "match/towers/tower_spawner.h"
#include "weapons/weapon.h"

namespace overcoat {

void MatchFixture::StartMatch(int arena, const std::string& gun) {
    Play(fmt::format("match {} {}\nuntil match 30", arena, gun));
}

void MatchFixture::FreezeBots(Team team) {
    for (const Ref<Bot>& bot : The<CharactersController>().CurrentBots()) {
        if (bot->GetTeam() == team) {
            bot->GetBotTarget().EnableMoveTarget(false);
            bot->GetBotTarget().EnableFightTarget(false);
            bot->GetBotTarget().ForgetTargets();
            bot->GetAgent().DisableAgent();
            bot->GetWeapon().DeactivateWeapon();
        }
    }
}

void MatchFixture::BurstTower(Team team) {
    const auto& characters = The<CharactersController>();
    Ref<const Character> shooter = characters.GetPlayer();
    for (const Ref<Bot>& bot : characters.CurrentBots()) {
        // The player shoots unless the tower is their own team's. In that case each bot replaces
        // the last until one of another team is found, and that one stays.
        if (shooter->GetTeam() == team) {
            shooter = bot;
        }
    }
    constexpr int kEnoughHits = 1000;
    constexpr float kDamage = 500.0F;
    for (const Ref<Tower>& tower : The<TowerSpawner>().CurentTowers()) {
        // The loop ends once the tower no longer belongs to `team`. The cap of 1000 hits keeps a
        // tower that never bursts from hanging the test.
        for (int hit = 0; hit < kEnoughHits && tower->GetTeam() == team; ++hit) {
            tower->TowerHitted(shooter->GetTeam(), *shooter, kDamage);
        }
    }
}

void MatchFixture::WinByTowers() {
    // Starts at 1 to spare the first team's tower: with four towers, those of teams 1 to 3 burst.
    for (std::size_t team = 1; team < State().towers.size(); ++team) {
        BurstTower(kTeams.at(team));
    }
    Play("until result 10");
}

void MatchFixture::EndClock() {
    The<LevelTimer>().SetDuration(0.0F);
}

}  // namespace overcoat
