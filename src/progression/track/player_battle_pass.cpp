/*
 * Keeps the cup total in memory and hands each new total, and the index of a claimed item,
 * straight to LootSavingController.
 */
#include "progression/track/player_battle_pass.h"

#include "platform/core/log.h"
#include "progression/saves/loot_saving_controller.h"

namespace overcoat {

void PlayerBattlePass::SetCupCount(int total) {
    _cupCount = total;
    LootSavingController::SaveBatllePassCups(total);
}

void PlayerBattlePass::BuyItemIndex(int index) {
    Log::Info("SAVE  {}", index);
    LootSavingController::SaveBattlePassOpenItemIndex(index);
}

}  // namespace overcoat
