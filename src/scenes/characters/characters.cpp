/*
 * Assembles the characters' side of a match under one "Characters" node, in the order the parts
 * depend on each other. The sticks' input comes first because the player is built on it, then the
 * player's aids and weapon input, then the ranks and stats, and last the controller, which is
 * handed references to nearly everything before it. One JSON file supplies the settings. The
 * caller gets references to the parts that other areas need to link up.
 */
#include "scenes/characters/characters.h"

#include "characters/bot/bot_ai_controller.h"
#include "characters/feedback/combo.h"
#include "characters/feedback/death_particles_pool.h"
#include "characters/feedback/respawn_field.h"
#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "characters/roster/character_respawner.h"
#include "characters/roster/characters_controller.h"
#include "characters/roster/charcter_stats_manager.h"
#include "characters/roster/player_win_rank.h"
#include "characters/roster/random_name_and_country_picker.h"
#include "platform/content/content.h"
#include "scenes/characters/actors.h"
#include "scenes/characters/kill_feedback.h"
#include "scenes/characters/match_controls.h"
#include "scenes/characters/player_aids.h"
#include "weapons/cards/item_so.h"
#include "weapons/cards/weapon_stats_manager.h"
#include "weapons/input/weapon_input_system.h"

namespace overcoat {

Characters BuildCharacters(SceneObject& parent, ItemSO& healthItem) {
    const ContentNode tuning = Content::Load("tuning/characters.json");
    SceneObject& root = parent.AddChild("Characters");

    const MatchControls controls = BuildMatchControls(root);
    Player& player = BuildPlayer(root, *controls.input);
    BuildPlayerAids(player);
    // After the player, which drops its aim in the frame in which it sees the stick let go and the
    // gun still firing.
    root.Add<WeaponInputSystem>(controls.fightJoystick);

    // Made ahead of the two stats managers, as both are given a reference to it.
    auto& winRank = root.Add<PlayerWinRank>();
    auto& stats =
        root.Add<CharcterStatsManager>(tuning.Read<CharcterStatsManager::Settings>("stats"),
                                       CharcterStatsManager::Links{winRank, healthItem});
    root.Add<RandomNameAndCountryPicker>();

    // A recipe, not a bot: each call makes a new one under the node it is given. It captures
    // nothing, so it stays valid after this function has returned.
    const ObjectTemplate bot = [](SceneObject& pool) -> SceneObject& {
        return BuildBot(pool).Object();
    };
    // Designated initialisers run in the order written, so the bot AI joins the root before the
    // respawner, and the controller itself joins after all of its links. Moving a line here
    // changes that order.
    auto& controller = root.Add<CharactersController>(CharactersController::Links{
        .player = player,
        .botPool = BotPool(bot, tuning["bots"].Read<int>("poolSize")),
        .botAi = root.Add<BotAiController>(tuning["bots"].Read<MainTargetChance>("targets")),
        .respawner = root.Add<CharacterRespawner>(tuning["player"].Read<float>("respawnDuration")),
        .deathParticles = BuildDeathEffects(root),
        .weaponStats = root.Add<WeaponStatsManager>(winRank),
        .characterStats = stats,
        .respawnField = BuildRespawnScreen(root),
        .combo = BuildComboBanner(root),
    });
    // The bot AI was added inside the links above and has no local name, so it is fetched from the
    // root by type.
    return {controller, player, controls.input, winRank, stats, root.Get<BotAiController>()};
}

}  // namespace overcoat
