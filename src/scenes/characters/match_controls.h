#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class MorvJoystick;
class PlayerInputData;
class SceneObject;

struct MatchControls {
    Ref<PlayerInputData> input;
    Ref<MorvJoystick> fightJoystick;  ///< The aim stick.
};

/// The two floating sticks and the dive button, with their hints and keys, on a canvas of their own
/// that lies under the match's other canvases. `PlayerInputData` shows and hides them.
MatchControls BuildMatchControls(SceneObject& parent);

}  // namespace overcoat
