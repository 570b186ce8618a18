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

struct Characters {
    Ref<CharactersController> controller;
    Ref<Player> player;
    Ref<PlayerInputData> input;
    Ref<PlayerWinRank> winRank;
    Ref<CharcterStatsManager> stats;
    Ref<BotAiController> botAi;
};

/// The player with its controls, the pool of bots and the roster that fields them, with the death
/// effects, the respawn screen and the combo banner. `healthItem` is the loot table's "Health".
/// The controller still needs its `Link` and `Init` calls, and the input its `Init`.
Characters BuildCharacters(SceneObject& parent, ItemSO& healthItem);

}  // namespace overcoat
