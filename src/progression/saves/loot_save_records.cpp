/*
 * Keeps the claimed items in the order they were claimed and searches them one by one; claiming an
 * item again changes nothing.
 */
#include "progression/saves/loot_save_records.h"

#include <algorithm>

namespace overcoat {

bool SaveBattlePass::IsOpened(int index) const {
    return std::ranges::find(openItemsIndex, index) != openItemsIndex.end();
}

void SaveBattlePass::SaveOpenedIndexes(int index) {
    if (!IsOpened(index)) {
        openItemsIndex.push_back(index);
    }
}

}  // namespace overcoat
