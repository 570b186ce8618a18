#pragma once

#include "scenes/ui/kit.h"

namespace overcoat {

/// Builds the age-rating, play-time and quit notices, switched off and kept across scenes.
void BuildNotices();

/// The button "age", which shows the rating and opens its notice. It suits a size of about 76
/// by 92.
ui::Button& BuildAgeButton(kit::Parent parent, const ui::Placement& place);

/// Builds the agreement screen, if there is a `siteHost` and the player has not agreed yet.
void BuildAgreementScreen();

}  // namespace overcoat
