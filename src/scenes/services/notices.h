#pragma once

#include "scenes/ui/kit.h"

namespace overcoat {

class GameLoader;

/// Builds the age-rating, play-time and quit notices, switched off and kept across scenes.
void BuildNotices();

/// The button "age", which shows the rating and opens its notice. It suits a size of about 76
/// by 92.
ui::Button& BuildAgeButton(kit::Parent parent, const ui::Placement& place);

/// Builds the agreement screen, which holds `loader` until the player agrees, unless they have.
void BuildAgreementScreen(GameLoader& loader);

}  // namespace overcoat
