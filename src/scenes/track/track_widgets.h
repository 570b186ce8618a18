#pragma once

#include "progression/track/view/league_badge.h"
#include "scenes/ui/basics.h"

namespace overcoat {

namespace BattlePassSpace {
class Card;
}

/// With `animated`, it can `Celebrate`.
LeagueBadge BuildLeagueBadge(kit::Parent parent, const ui::Placement& place, bool animated);

struct ShadowedBar {
    Ref<ui::Image> fill;
    Ref<ui::Image> shadow;  ///< Paler, and behind the fill.
    Ref<ui::Text> text;
};

/// An empty bar.
ShadowedBar BuildShadowedBar(kit::Parent parent, const ui::Placement& place);

/// Adds a streak of light at rest in the middle of `parent`, whose edges cut it. Its units are
/// `scale` canvas units.
SceneObject& BuildShine(kit::Parent parent, float inset, float scale);

inline constexpr Vec2 kTrackCardSize{148, 226};

/// Fills a rectangle of `kTrackCardSize`.
BattlePassSpace::Card& BuildTrackCard(SceneObject& object);

}  // namespace overcoat
