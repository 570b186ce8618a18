#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class BotAiController;
class CameraShake;
class Player;
class SceneObject;
class TowerHelper;
class TowerSpawner;

struct TowerNeeds {
    Ref<Player> player;
    Ref<BotAiController> botAi;
    Ref<CameraShake> cameraShake;
};

struct Towers {
    Ref<TowerSpawner> spawner;
    Ref<TowerHelper> helper;
};

/// The tower spawner with its warning arrow, and the team mates' help. The spawner still needs its
/// `Init`.
Towers BuildTowers(SceneObject& parent, const TowerNeeds& needs);

}  // namespace overcoat
