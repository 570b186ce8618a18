/*
 * Puts a league's name and sprite on a badge, and can animate the change.
 */
#include "progression/track/view/league_badge.h"

#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/track/battle_pass_item.h"

namespace overcoat {

void LeagueBadge::Show(const LeagueComponentView& league) const {
    image->SetSprite(league.leagueSprite);
    numeral->SetText(league.name);
}

void LeagueBadge::Celebrate(const LeagueComponentView& league) const {
    // The badge itself is the memory, so a `Show` of the same league beforehand would keep the
    // animation from playing.
    if (league != LeagueComponentView{numeral->GetText(), image->GetSprite()}) {
        Show(league);
        animator->Play("LeagueShow");
    }
}

}  // namespace overcoat
