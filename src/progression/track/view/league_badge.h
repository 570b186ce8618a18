#pragma once

#include "platform/core/ref.h"
#include "progression/ui_parts.h"

namespace overcoat {

class Animator;
struct LeagueComponentView;

/// A league's badge with its numeral. It is unseen until it is given a league.
struct LeagueBadge {
    Ref<ui::Image> image;
    Ref<ui::Text> numeral;
    Ref<Animator> animator;  ///< Only `Celebrate` needs it.

    void Show(const LeagueComponentView& league) const;
    /// Shows a league with a flourish, unless it is shown already.
    void Celebrate(const LeagueComponentView& league) const;
};

}  // namespace overcoat
