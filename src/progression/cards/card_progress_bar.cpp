/*
 * Draws the collected cards as a fill and a "held / needed" text, both read from the loot at the
 * time of the call; nothing here follows later changes.
 */
#include "progression/cards/card_progress_bar.h"

#include <fmt/core.h>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/loot/multiply_loot_so.h"

namespace overcoat {

void CardProgressBar::SetFill(float progression) const {
    fill->SetFillAmount(progression);
    fill->SetColor(progression >= 1.0F ? green : yellow);
}

void CardProgressBar::SetCount(const MultiplyLootSO& loot) const {
    count->SetText(fmt::format("{} / {}", loot.PlayerHaveCards(), loot.NeedToOpenItem()));
}

void CardProgressBar::Show(const MultiplyLootSO& loot) const {
    SetFill(loot.Progression());
    SetCount(loot);
}

}  // namespace overcoat
