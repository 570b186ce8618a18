#pragma once

namespace overcoat {

class CharcterStatsManager;
class HealthView;
class LootContainer;
class SceneObject;

/// The player's health and its upgrade, the control "health"; it fills its parent.
HealthView& BuildHealthPanel(SceneObject& parent, LootContainer& table,
                             CharcterStatsManager& stats);

}  // namespace overcoat
