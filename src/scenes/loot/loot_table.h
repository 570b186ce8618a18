#pragma once

namespace overcoat {

class LootContainer;
class SceneObject;

/// The records of `assets/catalogues/loot.json`, as on a first start.
LootContainer& BuildLootTable(SceneObject& parent);

}  // namespace overcoat
