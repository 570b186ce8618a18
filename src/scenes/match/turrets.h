#pragma once

namespace overcoat {

class BotAiController;
class SceneObject;
class TurretSpawner;

/// The turret spawner with its splashes. It still needs its `Init`.
TurretSpawner& BuildTurrets(SceneObject& parent, BotAiController& botAi);

}  // namespace overcoat
