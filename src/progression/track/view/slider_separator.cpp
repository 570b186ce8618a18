/*
 * Writes the cups at which an item ends on its mark, and fills in the badge too where the mark is
 * a league's.
 */
#include "progression/track/view/slider_separator.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/track/battle_pass_item.h"

namespace overcoat {

void SliderSeparator::Init(const BattlePassItem& item) {
    _leagueScore->SetText(std::to_string(item.CupFinish()));
}

void SliderSeparator::DisableSeparator() {
    // Only the image goes; the number stays.
    _separatorImage->SetEnabled(false);
}

void LeagueView::Init(const BattlePassItem& item) {
    SliderSeparator::Init(item);
    _badge.Show(item.LeagueLabel());
}

}  // namespace overcoat
