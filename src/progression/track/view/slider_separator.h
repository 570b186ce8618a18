#pragma once

#include "platform/scene/component.h"
#include "progression/track/view/league_badge.h"

namespace overcoat {

class BattlePassItem;

/// The mark on the bar after an item, with the cups that reach it.
class SliderSeparator : public Component {
public:
    SliderSeparator(Ref<ui::Image> separatorImage, Ref<ui::Text> leagueScore)
        : _separatorImage(std::move(separatorImage)), _leagueScore(std::move(leagueScore)) {}

    virtual void Init(const BattlePassItem& item);
    /// Hides the mark, once the bar has filled up to it.
    void DisableSeparator();

private:
    Ref<ui::Image> _separatorImage;
    Ref<ui::Text> _leagueScore;
};

/// The mark at which a league begins.
class LeagueView : public SliderSeparator {
public:
    LeagueView(Ref<ui::Image> separatorImage, Ref<ui::Text> leagueScore, LeagueBadge badge)
        : SliderSeparator(std::move(separatorImage), std::move(leagueScore)),
          _badge(std::move(badge)) {}

    void Init(const BattlePassItem& item) override;

private:
    LeagueBadge _badge;
};

}  // namespace overcoat
