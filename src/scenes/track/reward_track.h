#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class BattlePass;
class MainMenuTutorial;
class SceneObject;
struct LootServices;
struct MainMenu;

struct RewardTrack {
    Ref<BattlePass> battlePass;
    Ref<MainMenuTutorial> tutorial;
};

/// Adds the reward track to the menu, and under `parent` the tutorial that leads through both.
RewardTrack BuildRewardTrack(SceneObject& parent, const MainMenu& menu, const LootServices& loot);

}  // namespace overcoat
