/*
 * Keeps at most one target marked, unmarking the old one before marking the new; a null target
 * only clears the mark, and an unchanged one does nothing.
 */
#include "characters/player/player_target_selector.h"

#include "characters/targets/target_detector.h"

namespace overcoat {

void PlayerTargetSelector::SelectTarget() {
    Select(_detector->Target());
}

void PlayerTargetSelector::Select(ITargetable* target) {
    if (_selectedTarget == target) {
        return;
    }
    if (_selectedTarget) {
        _selectedTarget->UndoAsPlayerTarget();
    }
    _selectedTarget = target;
    if (_selectedTarget) {
        _selectedTarget->TergetOfPlayer();
    }
}

}  // namespace overcoat
