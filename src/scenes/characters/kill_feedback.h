#pragma once

namespace overcoat {

class Combo;
class DeathParticlesPool;
class RespawnField;
class SceneObject;

/// The countdown over the arena, hidden. It lies over the sticks and under the HUD.
RespawnField& BuildRespawnScreen(SceneObject& parent);
Combo& BuildComboBanner(SceneObject& parent);
DeathParticlesPool& BuildDeathEffects(SceneObject& parent);

}  // namespace overcoat
