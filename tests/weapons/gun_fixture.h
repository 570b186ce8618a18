#pragma once

#include "characters/bot/agent_controller.h"
#include "characters/model/character_healt.h"
#include "support/quiet_match_fixture.h"
#include "weapons/cards/weapon_stats_manager.h"
#include "weapons/weapon.h"

namespace overcoat {

/// A quiet match in which the player stands at the head of an empty lane that runs up the screen.
class GunFixture : public QuietMatchFixture {
protected:
    static constexpr Vec3 kLaneStart{60.0F, 4.6F, 7.0F};

    /// Swaps the player's gun for a first-level one, and takes the player to the lane.
    Weapon& Equip(WeaponType type) {
        Player& player = ThePlayer();
        player.SetWeapon(type);
        if (type != WeaponType::Roller) {
            player.GetWeapon().SetStats(WeaponStatsManager::GetWeaponStats(type, 1));
        }
        player.SetTeam(Team::Team1);
        player.GetWeapon().ActivateWeapon();
        player.Object().SetPosition(kLaneStart);
        player.Object().SetForward(-Vec3::Right());
        RunFrames(2);
        return player.GetWeapon();
    }

    static Vec3 Ahead(float distance) { return kLaneStart - Vec3::Right() * distance; }

    /// Stands a bot there, with more health than a test uses up, that neither moves nor fires.
    static Bot& Dummy(Team team, Vec3 position) {
        Bot& bot = BotOf(team);
        bot.SetEnabled(false);
        bot.GetAgent().DisableAgent();
        bot.GetWeapon().DeactivateWeapon();
        bot.GetHealth().SetHealthAmount(kDummyHealth);
        bot.Object().SetPosition(position);
        bot.Object().SetActive(true);
        return bot;
    }

    static float DamageTo(const Character& dummy) {
        return kDummyHealth - dummy.GetHealth().CurrentHealth();
    }

private:
    static constexpr int kDummyHealth = 4000;
};

}  // namespace overcoat
