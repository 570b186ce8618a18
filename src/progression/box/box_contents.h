#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace overcoat {

class LootContainer;
class LootSO;

/// One card of a box.
struct DealtLoot {
    Ref<LootSO> loot;
    int amount = 0;  ///< Coins or cards.
};

/// Decides the three cards of the player's box number `count`, from 1: coins, a gun, and health
/// or a second gun. The guns are marked as drawn; nothing is added to any record yet.
std::vector<DealtLoot> DrawBoxContents(const LootContainer& table, int count, bool isTutorialBox);

}  // namespace overcoat
