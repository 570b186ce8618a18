#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class BotAiController;
class CharactersController;
class CharcterStatsManager;
class ItemSO;
class Player;
class PlayerInputData;
class PlayerWinRank;
class SceneObject;
class WeaponStatsManager;

/// What the characters need of the rest of the scene.
struct CharacterNeeds {
    Ref<PlayerInputData> input;
    Ref<PlayerWinRank> winRank;
    Ref<WeaponStatsManager> weaponStats;
    Ref<ItemSO> healthItem;  ///< The loot table's "Health".
};

struct Characters {
    Ref<CharactersController> controller;
    Ref<Player> player;
    Ref<BotAiController> botAi;
    Ref<CharcterStatsManager> stats;
};

/// The player, the pool of bots and the roster that fields them, with the death effects, the
/// respawn screen and the combo banner. The controller still needs its `Link` and `Init` calls.
Characters BuildCharacters(SceneObject& parent, const CharacterNeeds& needs);

}  // namespace overcoat
