#pragma once

#include "platform/math/vector.h"

namespace overcoat {

class LootBoxInfoPanel;
class SceneObject;
struct LootServices;

inline constexpr Vec2 kBoxSlotsSize{392.0F, 172.0F};

/// The controls "slot0" to "slot2", each in a socket, in a rectangle of `kBoxSlotsSize`.
void BuildBoxSlots(SceneObject& row, const LootServices& loot, LootBoxInfoPanel& infoPanel);

}  // namespace overcoat
