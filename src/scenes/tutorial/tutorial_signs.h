#pragma once

#include "match/tutorial/tutorial_controller.h"

namespace overcoat {

/// The five signs, hidden. Each shows a control at work beside what it does, in the colours that
/// the teams wear now. `places` has a position for each.
TutorialController::Signs BuildTutorialSigns(SceneObject& parent, const ContentNode& places);

/// The finger overlay, with everything on it hidden.
void BuildTutorialOverlay(SceneObject& parent);

}  // namespace overcoat
